// The whole factor by which the window shows its fixed-size frame on large screens.
#pragma once

#include <optional>
#include <string_view>

namespace tumik {

// What the factor is chosen from; each is absent when the desktop does not say.
struct ScaleSources {
    std::optional<std::string_view> tumikScale;   // TUMIK_SCALE
    std::optional<std::string_view> gdkScale;     // GDK_SCALE
    std::optional<double> xftDpi;                 // the X resource Xft.dpi
};

constexpr int MaxScaleFactor = 8;

// TUMIK_SCALE wins over GDK_SCALE, which wins over Xft.dpi (192 gives 2, 288 gives 3);
// otherwise 1. A value that is not a whole number from 1 to MaxScaleFactor counts as unset.
int ChooseScaleFactor(const ScaleSources& sources);

// Xft.dpi out of the X resource database's text (as in `xrdb -query`); absent if not there.
std::optional<double> XftDpiFromResources(std::string_view resources);

// The factor for this desktop: the environment and the given X resources.
int DesktopScaleFactor(std::string_view resources);

struct Point;
// The frame pixel shown at a pixel of the scaled window (which may lie outside it).
Point FramePixelAt(Point windowPixel, int scale);

}  // namespace tumik
