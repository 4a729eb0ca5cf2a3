/*
 * Picks the whole factor at which the frame is shown, and maps window pixels back to frame pixels.
 * DesktopScaleFactor gathers two environment settings and the DPI parsed from the resource text;
 * ChooseScaleFactor then takes the first usable one. No state is kept here between calls.
 */
#include "platform/window_scale.h"

#include "base/strings.h"
#include "platform/environment.h"
#include "platform/surface.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace tumik {

namespace {

// The parse must use up the whole text: "2" gives 2, while "2.5" stops at the point and "" fails
// outright, so both count as unset.
std::optional<int> WholeFactor(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end || value < 1 || value > MaxScaleFactor) return std::nullopt;
    return value;
}

// Rounds towards minus infinity: a pointer left of the window is in frame column -1, not 0.
int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

int ChooseScaleFactor(const ScaleSources& sources) {
    if (auto factor = WholeFactor(sources.tumikScale)) return *factor;
    if (auto factor = WholeFactor(sources.gdkScale)) return *factor;
    if (sources.xftDpi) {
        if (*sources.xftDpi >= 288) return 3;
        if (*sources.xftDpi >= 192) return 2;
    }
    return 1;
}

std::optional<double> XftDpiFromResources(std::string_view resources) {
    constexpr std::string_view Name = "Xft.dpi";
    while (!resources.empty()) {
        const std::size_t newline = resources.find('\n');
        std::string_view line = resources.substr(0, newline);
        // Moved on before any continue, so skipped lines cannot stall the loop.
        resources = newline == std::string_view::npos ? std::string_view() : resources.substr(newline + 1);
        line = Trim(line);
        if (line.substr(0, Name.size()) != Name) continue;
        line = Trim(line.substr(Name.size()));
        // Turns away longer names that merely begin with Xft.dpi.
        if (line.empty() || line.front() != ':') continue;
        const std::string value(Trim(line.substr(1)));
        char* end = nullptr;
        const double dpi = std::strtod(value.c_str(), &end);
        // The first Xft.dpi line decides, even when its value is bad; !(dpi > 0) also catches NaN.
        if (end == value.c_str() || *end != '\0' || !(dpi > 0)) return std::nullopt;
        return dpi;
    }
    return std::nullopt;
}

int DesktopScaleFactor(std::string_view resources) {
    return ChooseScaleFactor(
        ScaleSources{Environment("TUMIK_SCALE"), Environment("GDK_SCALE"), XftDpiFromResources(resources)});
}

// Needs scale of at least 1. At scale 2, window x 5 gives 2 and -3 gives -2.
Point FramePixelAt(Point windowPixel, int scale) {
    return Point{FloorDivide(windowPixel.x, scale), FloorDivide(windowPixel.y, scale)};
}

}  // namespace tumik
