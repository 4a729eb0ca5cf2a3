// Small painting helpers for the artwork generator: colours, noise, per-pixel shading,
// bevels and text, all on Cairo image surfaces.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tumik {

namespace paint {

struct Rgb {
    double r = 0, g = 0, b = 0;   // 0..255
};

inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb Add(Rgb c, double d) { return {c.r + d, c.g + d, c.b + d}; }

inline std::uint8_t Clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Cairo keeps pixels as native 0xAARRGGBB words.
inline std::uint32_t Pack(Rgb c) {
    return 0xff000000u | (std::uint32_t(Clamp8(c.r)) << 16) | (std::uint32_t(Clamp8(c.g)) << 8) | Clamp8(c.b);
}
inline Rgb Unpack(std::uint32_t p) {
    return {double((p >> 16) & 255), double((p >> 8) & 255), double(p & 255)};
}

inline std::uint32_t* Pixel(cairo_surface_t* s, int x, int y) {
    auto* data = cairo_image_surface_get_data(s);
    return reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s)) + x;
}

// Fills a rectangle pixel by pixel from f(x, y) -> Rgb, x and y in surface pixels.
template <class F>
void Shade(cairo_surface_t* s, int x0, int y0, int w, int h, F f) {
    cairo_surface_flush(s);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) *Pixel(s, x, y) = Pack(f(x, y));
    cairo_surface_mark_dirty(s);
}

// Value noise on an integer lattice, smooth in between; result 0..1.
inline double Hash(int x, int y, int seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}
inline double Noise(double x, double y, int seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    double u = s(fx), v = s(fy);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}
inline double Fbm(double x, double y, int seed, int octaves = 4) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, seed + i * 31) * amp;
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}
// Noise that repeats every `period` lattice cells in both directions, for tiling textures.
inline double NoiseTiled(double x, double y, int period, int seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    auto m = [period](int v) { return ((v % period) + period) % period; };
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    double a = Hash(m(xi), m(yi), seed), b = Hash(m(xi + 1), m(yi), seed);
    double c = Hash(m(xi), m(yi + 1), seed), d = Hash(m(xi + 1), m(yi + 1), seed);
    double u = s(fx), v = s(fy);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}
inline double FbmTiled(double x, double y, int period, int seed, int octaves = 4) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += NoiseTiled(x, y, period, seed + i * 31) * amp;
        norm += amp;
        x *= 2;
        y *= 2;
        period *= 2;
        amp *= 0.5;
    }
    return sum / norm;
}

// Wood with its grain along u: slow rings across v bent by noise, plus fine fibres.
inline Rgb Wood(double u, double v, Rgb light, Rgb dark, double rings, int seed) {
    double bend = Fbm(u * 0.012, v * 0.05, seed) * 5.0;
    double ring = 0.5 + 0.5 * std::sin((v * rings + bend) * 6.2831853);
    ring = std::pow(ring, 2.5);
    double fibre = Fbm(u * 0.05, v * 1.3, seed + 7, 3);
    double t = std::clamp(0.15 + ring * 0.55 + (fibre - 0.5) * 0.6, 0.0, 1.0);
    return Mix(light, dark, t);
}

inline void Set(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r / 255, c.g / 255, c.b / 255, alpha);
}

inline void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0) {
    Set(cr, c, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A raised (or, with sunk, lowered) edge of `width` pixels inside the rectangle: light on
// the top and left, dark on the bottom and right, each ring fading inward.
inline void Bevel(cairo_t* cr, int x, int y, int w, int h, int width, Rgb light, Rgb dark, double alpha,
                  bool sunk = false) {
    if (sunk) std::swap(light, dark);
    for (int i = 0; i < width; ++i) {
        double a = alpha * (1.0 - double(i) / width * 0.6);
        int x0 = x + i, y0 = y + i, x1 = x + w - i, y1 = y + h - i;
        Set(cr, light, a);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y0);
        cairo_line_to(cr, x1 - 1, y0 + 1);
        cairo_line_to(cr, x0 + 1, y0 + 1);
        cairo_line_to(cr, x0 + 1, y1 - 1);
        cairo_line_to(cr, x0, y1);
        cairo_close_path(cr);
        cairo_fill(cr);
        Set(cr, dark, a);
        cairo_move_to(cr, x1, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x0, y1);
        cairo_line_to(cr, x0 + 1, y1 - 1);
        cairo_line_to(cr, x1 - 1, y1 - 1);
        cairo_line_to(cr, x1 - 1, y0 + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// One-pixel outline just inside the rectangle.
inline void Outline(cairo_t* cr, int x, int y, int w, int h, Rgb c, double alpha = 1.0) {
    Set(cr, c, alpha);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

inline void SelectFont(cairo_t* cr, const char* family, double px, bool bold, bool italic) {
    cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, px);
}

// Text with its top-left corner (the font's ascent above the baseline) at (x, y).
inline void TextAt(cairo_t* cr, double x, double y, const std::string& s) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, s.c_str());
}

inline double TextWidth(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, s.c_str(), &te);
    return te.x_advance;
}

// Text centred on x with its top at y.
inline void TextCentred(cairo_t* cr, double x, double y, const std::string& s) {
    TextAt(cr, x - TextWidth(cr, s) / 2, y, s);
}

}  // namespace paint

}  // namespace tumik
