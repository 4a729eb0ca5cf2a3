// The board's artwork: the gilded frame, the two wooden tiles and the stone texture of
// the pop-up windows.
#pragma once

#include "paint.h"

namespace tumik {

namespace art {

using paint::Rgb;

// Shared dark tones: outlines, mortar and the sunken wells that seams pass through.
constexpr Rgb OutlineColour{26, 20, 16};
constexpr Rgb WellColour{34, 24, 18};
constexpr Rgb GoldColour{205, 160, 72};
constexpr Rgb Lacquer{92, 34, 22};

// ---- Frame -------------------------------------------------------------------------

// Height of the moulding at depth t (pixels in from the outer edge, 0..16).
inline double MouldingHeight(double t) {
    if (t < 1) return 0;
    if (t < 6) {
        double u = (t - 3.5) / 2.5;
        return 2.5 * std::sqrt(std::max(0.0, 1 - u * u));
    }
    if (t < 13) return 0.2;
    if (t < 15) {
        double u = t - 14;
        return 1.2 * std::sqrt(std::max(0.0, 1 - u * u));
    }
    return 0;
}

// Gold lit from the top left; `facing` is +1 on the top and left edges, -1 on the others.
inline Rgb Gilt(double slope, double facing) {
    double lam = std::clamp((slope * facing * 0.9 + 1.2) / 2.0, 0.0, 1.0);
    Rgb c = paint::Scale(GoldColour, 0.35 + 0.85 * lam);
    return paint::Add(c, std::pow(lam, 6) * 70);
}

// One pixel of the moulding at depth d (0..15) on a side facing the light or not.
inline Rgb Moulding(int d, double facing) {
    if (d == 0 || d == 15) return {58, 36, 14};
    if (d == 6) return {70, 44, 18};
    if (d >= 7 && d <= 12) {
        if (d == 7 || d == 12) return Gilt(0, facing);
        return paint::Add(Lacquer, (d == 8 ? -10 : 0) + (d == 11 ? 8 : 0));
    }
    double t = d + 0.5;
    double slope = (MouldingHeight(t + 0.25) - MouldingHeight(t - 0.25)) * 2;
    return Gilt(slope, facing);
}

// The ornaments of one 90 px stretch of edge, drawn along +x with the band's centre line
// at y = 0: an oval boss in the middle and a lozenge at each quarter.
inline void EdgeOrnaments(cairo_t* cr) {
    auto boss = [&](double cx, double rx, double ry) {
        cairo_save(cr);
        cairo_translate(cr, cx, 0);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
        cairo_restore(cr);
    };
    boss(45, 10, 2.6);
    paint::Set(cr, {58, 36, 14});
    cairo_fill(cr);
    boss(45, 9, 2.0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -2, 0, 2);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.44, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    paint::FillRect(cr, 44, -0.8, 2, 1.6, {120, 40, 24});
    for (double cx : {22.5, 67.5}) {
        cairo_move_to(cr, cx - 4, 0);
        cairo_line_to(cr, cx, -2.5);
        cairo_line_to(cr, cx + 4, 0);
        cairo_line_to(cr, cx, 2.5);
        cairo_close_path(cr);
        paint::Set(cr, {236, 200, 120});
        cairo_fill_preserve(cr);
        paint::Set(cr, {90, 56, 20});
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

// The ornament of one corner, drawn with the outer corner at (0, 0) and the board
// toward +x, +y: a gilded boss with a quatrefoil, and a gilt spandrel in the margin.
inline void CornerOrnament(cairo_t* cr) {
    constexpr double B = 20;   // the boss is larger than the 16 px moulding
    // Spandrel: a triangle with a hollowed side, reaching into the black margin.
    // Every corner piece holds at least the 30 x 30 square at its corner.
    cairo_move_to(cr, 15, 15);
    cairo_line_to(cr, 30, 15);
    cairo_arc_negative(cr, 30, 30, 15, -1.5707963, -3.1415926);
    cairo_close_path(cr);
    cairo_pattern_t* sg = cairo_pattern_create_linear(16, 16, 26, 26);
    cairo_pattern_add_color_stop_rgb(sg, 0, 0.95, 0.80, 0.44);
    cairo_pattern_add_color_stop_rgb(sg, 1, 0.55, 0.38, 0.14);
    cairo_set_source(cr, sg);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sg);
    paint::Set(cr, {58, 36, 14});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The boss.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, B, B);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.90, 0.58);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.50, 0.34, 0.12);
    cairo_rectangle(cr, 0, 0, B, B);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    paint::Outline(cr, 0, 0, int(B), int(B), {58, 36, 14});
    paint::FillRect(cr, 4, 4, B - 8, B - 8, Lacquer);
    paint::Outline(cr, 4, 4, int(B) - 8, int(B) - 8, {60, 34, 12});
    double c = B / 2;
    for (int i = 0; i < 4; ++i) {
        double a = i * 1.5707963 + 0.7853982;
        cairo_arc(cr, c + 3.2 * std::cos(a), c + 3.2 * std::sin(a), 2.6, 0, 6.2831853);
        cairo_close_path(cr);
    }
    paint::Set(cr, {226, 184, 100});
    cairo_fill(cr);
    cairo_arc(cr, c, c, 2.0, 0, 6.2831853);
    cairo_pattern_t* st = cairo_pattern_create_radial(c - 0.7, c - 0.7, 0.2, c, c, 2.0);
    cairo_pattern_add_color_stop_rgb(st, 0, 1.0, 0.97, 0.80);
    cairo_pattern_add_color_stop_rgb(st, 1, 0.70, 0.46, 0.16);
    cairo_set_source(cr, st);
    cairo_fill(cr);
    cairo_pattern_destroy(st);
}

// The whole 444 x 444 board square as the frame pieces show it: moulding, ornaments,
// corners, and black inside.
inline cairo_surface_t* FrameSquare() {
    constexpr int N = 444;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, N, N);
    paint::Shade(s, 0, 0, N, N, [](int x, int y) -> Rgb {
        int dt = y, dl = x, db = N - 1 - y, dr = N - 1 - x;
        int d = std::min({dt, dl, db, dr});
        if (d >= 16) return {0, 0, 0};
        if (d == dt) return Moulding(d, +1);
        if (d == dl) return Moulding(d, +1);
        if (d == db) return Moulding(d, -1);
        return Moulding(d, -1);
    });
    cairo_t* cr = cairo_create(s);
    // Ornaments every 90 px from 30, as the edge pieces repeat.
    for (int i = 0; i < 4; ++i) {
        double a = 30 + 90 * i;
        struct Side { double tx, ty, rot; };
        for (Side side : {Side{a, 10, 0}, Side{a, N - 10, 0}, Side{10, a + 90, -1.5707963}, Side{N - 10, a + 90, -1.5707963}}) {
            cairo_save(cr);
            cairo_translate(cr, side.tx, side.ty);
            cairo_rotate(cr, side.rot);
            EdgeOrnaments(cr);
            cairo_restore(cr);
        }
    }
    struct Corner { double tx, ty, sx, sy; };
    for (Corner c : {Corner{0, 0, 1, 1}, Corner{N, 0, -1, 1}, Corner{0, N, 1, -1}, Corner{N, N, -1, -1}}) {
        cairo_save(cr);
        cairo_translate(cr, c.tx, c.ty);
        cairo_scale(cr, c.sx, c.sy);
        CornerOrnament(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// ---- Board tiles --------------------------------------------------------------------

// Tile A: pale maple with its grain across; tile B: darker honey wood with its grain
// down, so the board reads as parquet.
// The hover strips AND the wood with (224, 224, 224), which keeps only steps of 32 in
// each channel. Each wood keeps every channel within 13 of the middle of one such step,
// so its grain never crosses a step and the strip tints it evenly.
constexpr double GrainReach = 13;
inline Rgb StepMiddle(int r, int g, int b) { return {r * 32 + 16.0, g * 32 + 16.0, b * 32 + 16.0}; }
inline const Rgb MapleMiddle = StepMiddle(6, 4, 2);   // (208, 144, 80)
inline const Rgb HoneyMiddle = StepMiddle(5, 3, 1);   // (176, 112, 48)

inline Rgb TilePixel(bool b, int x, int y) {
    const Rgb middle = b ? HoneyMiddle : MapleMiddle;
    const Rgb light = paint::Add(middle, GrainReach), dark = paint::Add(middle, -GrainReach);
    return b ? paint::Wood(y + 300, x + 40, light, dark, 0.11, 23) : paint::Wood(x + 90, y + 10, light, dark, 0.09, 5);
}

// ---- Pop-up texture -----------------------------------------------------------------

// Dressed stone slabs of 64 px in dark mortar; repeats every 256 px both ways.
inline Rgb StonePixel(int x, int y) {
    int lx = x % 64, ly = y % 64, sx = x / 64, sy = y / 64;
    if (lx == 0 || lx == 63 || ly == 0 || ly == 63) return OutlineColour;
    // Each slab its own shade of warm grey, with cloudy grain, faint veins and pits.
    double h = paint::Hash(sx, sy, 77);
    Rgb base = paint::Mix({108, 94, 80}, {98, 84, 70}, h);
    double cloud = paint::FbmTiled(x / 32.0, y / 32.0, 8, 41, 4);
    double grain = paint::FbmTiled(x / 4.0, y / 4.0, 64, 43, 2);
    double vein = std::abs(paint::FbmTiled(x / 64.0, y / 64.0, 4, 47 + sx + 4 * sy, 4) - 0.5);
    Rgb c = paint::Add(base, (cloud - 0.5) * 34 + (grain - 0.5) * 14);
    if (vein < 0.010) c = paint::Add(c, -9 * (1 - vein / 0.010));
    if (paint::Hash(x, y, 5) > 0.992) c = paint::Add(c, -22);
    if (paint::Hash(x, y, 6) > 0.994) c = paint::Add(c, 18);
    // Chiselled edges: lit above and left, shaded below and right.
    int edge = std::min({lx - 1, ly - 1, 62 - lx, 62 - ly});
    if (edge < 3) {
        bool lit = (lx - 1 == edge) || (ly - 1 == edge);
        c = paint::Add(c, (lit ? 30 : -34) * (3 - edge) / 3.0);
    }
    return c;
}

}  // namespace art

}  // namespace tumik
