// Rectangles, the shared font and text drawing, and the control painter.
#pragma once

#include <cstdint>
#include <string>

#include "display/front_state.h"
#include "platform/surface.h"

constexpr std::uint32_t CaptionFormat = DT_CENTER | DT_SINGLELINE | DT_NOCLIP;   // 289

Rect MakeRect(std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
bool PointInRect(const Point& point, const Rect& rect);
void SetFontFace(StdFont& font, const std::string& name, std::int16_t size, bool bold, bool italic);
void DrawTextOnSurface(Surface& surface, std::int16_t x, std::int16_t y, const std::string& text, StdFont& font,
                       std::uint32_t format);
// Bookman Old style 16, bold and italic; not bold on the main bar.
StdFont ControlCaptionFont(WindowCode window);
// Every control of the window; leaves the caption font and white as the surface's own.
void DrawControls(Surface& surface, const FrontState& front, WindowCode window, const Surface& sprites);
void DrawControl(Surface& surface, const FrontState& front, WindowCode window, int slot, const Surface& sprites);

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(double value);
