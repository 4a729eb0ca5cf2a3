// Conversions between the program's 0x00BBGGRR colours and Cairo's native pixel words,
// shared by the pixel loops and the Cairo drawing of this folder.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/surface.h"

// Swaps red and blue; the same swap goes both ways. The top byte of an RGB24 pixel is
// unused, so it is dropped.
constexpr std::uint32_t SwapRedBlue(std::uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

inline void SetSourceColour(cairo_t* cr, std::uint32_t colour) {
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

// Fills x1..x2-1, y1..y2-1 in one colour, clipped to the surface.
void FillRect(Surface& s, int x1, int y1, int x2, int y2, std::uint32_t colour);
