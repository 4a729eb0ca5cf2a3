// Rectangles, the shared font and text drawing, and the control painter.
#pragma once

#include <cstdint>
#include <string>

#include "assets/sprite_sheet.h"
#include "display/front_state.h"
#include "platform/surface.h"

namespace tumik {

constexpr std::uint32_t CaptionFormat = TextCentred | TextSingleLine | TextNoClip;   // 289

Rect MakeRect(std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
// A rectangle of the sprite sheet, as the copies from it take it.
Rect MakeRect(const SpriteRect& sprite);
bool PointInRect(const Point& point, const Rect& rect);
void SetFontFace(TextFont& font, const std::string& name, std::int16_t size, bool bold, bool italic);
void DrawTextOnSurface(Surface& surface, std::int16_t x, std::int16_t y, const std::string& text, const TextFont& font,
                       std::uint32_t format);
// Bookman Old style 16, bold and italic; not bold on the main bar.
TextFont ControlCaptionFont(WindowCode window);
// A control as drawn: where, which image, its caption and the caption's font and shift.
struct ControlLook {
    WindowCode window = MainBar;
    Rect screen, sprite;
    std::string caption;
    int shift = 0;   // the caption's offset right and down
    bool operator==(const ControlLook&) const = default;
};
ControlLook ControlLookOf(const FrontState& front, WindowCode window, int slot);
// Every control of the window; leaves the caption font and white as the surface's own.
void DrawControls(Surface& surface, const FrontState& front, WindowCode window, const Surface& sprites);
void DrawControl(Surface& surface, const FrontState& front, WindowCode window, int slot, const Surface& sprites);

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(double value);

}  // namespace tumik
