// Conversions between the program's 0x00BBGGRR colours and Cairo's native pixel words,
// shared by the pixel loops and the Cairo drawing of this folder.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "platform/surface.h"

namespace tumik {

// Swaps red and blue; the same swap goes both ways. The top byte of an RGB24 pixel is
// unused, so it is dropped.
constexpr std::uint32_t SwapRedBlue(std::uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// dst = colour * a + dst * (1 - a), red with blue and green apart, each rounded to nearest.
inline std::uint32_t Mix(std::uint32_t colour, std::uint32_t dst, std::uint32_t a) {
    const std::uint32_t b = 255 - a;
    std::uint32_t rb = (colour & 0xFF00FFu) * a + (dst & 0xFF00FFu) * b + 0x800080u;
    std::uint32_t g = (colour & 0xFF00u) * a + (dst & 0xFF00u) * b + 0x8000u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    g = ((g + ((g >> 8) & 0xFF00u)) >> 8) & 0xFF00u;
    return rb | g;
}

// On a surface with the black colour key, a text edge drawn over the key is partly
// see-through. Such a pixel holds its colour already weighted by its coverage (as it
// looks on black) and the coverage itself in the top byte, which RGB24 leaves unused;
// a keyed copy then blends it onto what lies below instead of copying a dark pixel.
// Every other drawing leaves 0 or 255 in that byte, and both read as opaque.
inline std::uint32_t CoverageOf(std::uint32_t p) {
    const std::uint32_t c = p >> 24;
    return c == 0 ? 255 : c;
}
inline std::uint32_t WithCoverage(std::uint32_t rgb, std::uint32_t coverage) {
    return coverage >= 255 ? rgb & 0xFFFFFFu : (rgb & 0xFFFFFFu) | (coverage << 24);
}

// A see-through pixel laid over dst: its weighted colour plus what its coverage leaves of dst.
inline std::uint32_t Over(std::uint32_t p, std::uint32_t dst) {
    const std::uint32_t rest = Mix(0, dst, CoverageOf(p));
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sum = ((p >> shift) & 0xFFu) + ((rest >> shift) & 0xFFu);
        out |= std::min<std::uint32_t>(sum, 255) << shift;
    }
    return out;
}

inline void SetSourceColour(cairo_t* cr, std::uint32_t colour) {
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

// Fills x1..x2-1, y1..y2-1 in one colour, clipped to the surface.
void FillRect(Surface& s, int x1, int y1, int x2, int y2, std::uint32_t colour);

// Calls draw with each part of area that lies inside the surface and, when it has one,
// inside its clip; the parts are disjoint.
template <class Draw>
void ForEachDrawable(const Surface& s, const Rect& area, Draw draw) {
    const Rect inside = Intersection(area, WholeOf(s));
    if (IsEmpty(inside)) return;
    if (!s.clip) return draw(inside);
    for (const Rect& part : s.clip->Parts())
        if (const Rect r = Intersection(inside, part); !IsEmpty(r)) draw(r);
}

// True when (x, y) is drawable: inside the surface and its clip.
bool Drawable(const Surface& s, int x, int y);

}  // namespace tumik
