/*
 * Supplies the rectangles, rounding, fonts and control painting shared by the display code.
 * Painting a window's controls sets the surface's font and colour once, then turns each control's
 * hover and pressed state into a look, copies its image and lays the caption on top. Painting one
 * control sets no colour itself, so the caller has to.
 */
#include "display/text.h"

#include <cmath>
#include <stdexcept>

#include "display/display.h"
#include "display/front_state.h"

namespace tumik {

namespace {

// Adds in int, so the sum cannot wrap before it is checked: 32760 + 10 gives 32770 and throws.
std::int16_t Sum16(std::int16_t a, std::int16_t b) {
    const int s = a + b;
    if (s < INT16_MIN || s > INT16_MAX) throw std::overflow_error("rectangle edge outside the 16-bit range");
    return static_cast<std::int16_t>(s);
}

}  // namespace

Rect MakeRect(std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    return Rect{left, top, Sum16(left, width), Sum16(top, height)};
}

Rect MakeRect(const SpriteRect& sprite) {
    return Rect{sprite.left, sprite.top, sprite.left + sprite.width, sprite.top + sprite.height};
}

// All four edges count as inside: a rectangle from 10 to 20 takes in 11 columns.
bool PointInRect(const Point& point, const Rect& rect) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

void SetFontFace(TextFont& font, const std::string& name, std::int16_t size, bool bold, bool italic) {
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
}

void DrawTextOnSurface(Surface& surface, std::int16_t x, std::int16_t y, const std::string& text, const TextFont& font,
                       std::uint32_t format) {
    if (text.empty()) return;
    // An empty rectangle: with the centring flags it is the anchor of the text.
    DrawTextInRect(surface, text, MakeRect(x, y, 0, 0), format, font);
}

// Halves go to even only under the default rounding mode, which nearbyint follows: 12.5 gives 12,
// 13.5 gives 14.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

TextFont ControlCaptionFont(WindowCode window) {
    TextFont font;
    SetFontFace(font, "Bookman Old style", 16, window != MainBar, true);
    return font;
}

void DrawControls(Surface& surface, const FrontState& front, WindowCode window, const Surface& sprites) {
    surface.font = ControlCaptionFont(window);
    surface.foreColor = Rgb(255, 255, 255);
    for (int slot = 1; slot <= front.controlCount[window]; ++slot) DrawControl(surface, front, window, slot, sprites);
}

// The pressed state counts only while the control is hovered; otherwise the normal image shows,
// unshifted.
ControlLook ControlLookOf(const FrontState& front, WindowCode window, int slot) {
    const UIControl& c = front.Control(window, slot);
    // The caption sinks with the pressed image and rises with the hovered one.
    return ControlLook{window, c.screen, !c.hover ? c.spriteNormal : c.pressed ? c.spritePressed : c.spriteHover,
                       c.caption, !c.hover ? 0 : c.pressed ? 2 : -2};
}

void DrawControl(Surface& surface, const FrontState& front, WindowCode window, int slot, const Surface& sprites) {
    const ControlLook c = ControlLookOf(front, window, slot);
    CopyRect(surface, c.screen.left, c.screen.top, sprites, c.sprite, false);
    // Dividing by 2.0 keeps the half for RoundEven: edges 10 and 15 give 12.5, so 12, and a
    // pressed caption's shift makes it 14.
    const int x = RoundEven((c.screen.left + c.screen.right) / 2.0) + c.shift;
    const int y = c.screen.top + 8 + c.shift;
    TextFont font = ControlCaptionFont(window);
    DrawTextOnSurface(surface, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), c.caption, font,
                      CaptionFormat);
}

}  // namespace tumik
