// The board's artwork: the gilded frame, the two wooden tiles and the stone texture of
// the pop-up windows.
#pragma once

#include "paint.h"

namespace art {

using paint::Rgb;

// Shared dark tones: outlines, mortar and the sunken wells that seams pass through.
constexpr Rgb kOutline{26, 20, 16};
constexpr Rgb kWell{34, 24, 18};
constexpr Rgb kGold{205, 160, 72};
constexpr Rgb kLacquer{92, 34, 22};

// ---- Frame -------------------------------------------------------------------------

// Height of the moulding at depth t (pixels in from the outer edge, 0..16).
inline double moulding_height(double t) {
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
inline Rgb gilt(double slope, double facing) {
    double lam = std::clamp((slope * facing * 0.9 + 1.2) / 2.0, 0.0, 1.0);
    Rgb c = paint::scale(kGold, 0.35 + 0.85 * lam);
    return paint::add(c, std::pow(lam, 6) * 70);
}

// One pixel of the moulding at depth d (0..15) on a side facing the light or not.
inline Rgb moulding(int d, double facing) {
    if (d == 0 || d == 15) return {58, 36, 14};
    if (d == 6) return {70, 44, 18};
    if (d >= 7 && d <= 12) {
        if (d == 7 || d == 12) return gilt(0, facing);
        return paint::add(kLacquer, (d == 8 ? -10 : 0) + (d == 11 ? 8 : 0));
    }
    double t = d + 0.5;
    double slope = (moulding_height(t + 0.25) - moulding_height(t - 0.25)) * 2;
    return gilt(slope, facing);
}

// The ornaments of one 90 px stretch of edge, drawn along +x with the band's centre line
// at y = 0: an oval boss in the middle and a lozenge at each quarter.
inline void edge_ornaments(cairo_t* cr) {
    auto boss = [&](double cx, double rx, double ry) {
        cairo_save(cr);
        cairo_translate(cr, cx, 0);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
        cairo_restore(cr);
    };
    boss(45, 10, 2.6);
    paint::set(cr, {58, 36, 14});
    cairo_fill(cr);
    boss(45, 9, 2.0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -2, 0, 2);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.44, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    paint::fill_rect(cr, 44, -0.8, 2, 1.6, {120, 40, 24});
    for (double cx : {22.5, 67.5}) {
        cairo_move_to(cr, cx - 4, 0);
        cairo_line_to(cr, cx, -2.5);
        cairo_line_to(cr, cx + 4, 0);
        cairo_line_to(cr, cx, 2.5);
        cairo_close_path(cr);
        paint::set(cr, {236, 200, 120});
        cairo_fill_preserve(cr);
        paint::set(cr, {90, 56, 20});
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

// The ornament of one corner, drawn with the outer corner at (0, 0) and the board
// toward +x, +y: a gilded block with a rosette, and a scroll reaching into the margin.
inline void corner_ornament(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 18, 18);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.86, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.38, 0.14);
    cairo_rectangle(cr, 0, 0, 19, 19);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    paint::outline(cr, 0, 0, 19, 19, {58, 36, 14});
    paint::fill_rect(cr, 3, 3, 13, 13, kLacquer);
    paint::outline(cr, 3, 3, 13, 13, {70, 44, 18});
    cairo_save(cr);
    cairo_translate(cr, 9.5, 9.5);
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 0.7853982);
        cairo_translate(cr, 3.2, 0);
        cairo_scale(cr, 2.4, 1.1);
        cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
        cairo_restore(cr);
    }
    paint::set(cr, {232, 192, 110});
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 1.8, 0, 6.2831853);
    paint::set(cr, {255, 236, 170});
    cairo_fill(cr);
    cairo_restore(cr);
    // The scroll: a quarter arc round the block's inner corner with curled ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    paint::set(cr, {214, 170, 86});
    cairo_arc(cr, 19, 19, 8, 0, 1.5707963);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{27.0, 19.0}, std::pair{19.0, 27.0}}) {
        cairo_arc(cr, x, y, 1.7, 0, 6.2831853);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 19, 19);
    cairo_line_to(cr, 23.5, 23.5);
    cairo_stroke(cr);
}

// The whole 444 x 444 board square as the frame pieces show it: moulding, ornaments,
// corners, and black inside.
inline cairo_surface_t* frame_square() {
    constexpr int N = 444;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, N, N);
    paint::shade(s, 0, 0, N, N, [](int x, int y) -> Rgb {
        int dt = y, dl = x, db = N - 1 - y, dr = N - 1 - x;
        int d = std::min({dt, dl, db, dr});
        if (d >= 16) return {0, 0, 0};
        if (d == dt) return moulding(d, +1);
        if (d == dl) return moulding(d, +1);
        if (d == db) return moulding(d, -1);
        return moulding(d, -1);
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
            edge_ornaments(cr);
            cairo_restore(cr);
        }
    }
    struct Corner { double tx, ty, sx, sy; };
    for (Corner c : {Corner{0, 0, 1, 1}, Corner{N, 0, -1, 1}, Corner{0, N, 1, -1}, Corner{N, N, -1, -1}}) {
        cairo_save(cr);
        cairo_translate(cr, c.tx, c.ty);
        cairo_scale(cr, c.sx, c.sy);
        corner_ornament(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// ---- Board tiles --------------------------------------------------------------------

// Tile A: pale maple with its grain across; tile B: darker honey wood with its grain
// down, so the board reads as parquet.
inline Rgb tile_pixel(bool b, int x, int y) {
    Rgb c = b ? paint::wood(y + 300, x + 40, {178, 124, 70}, {140, 92, 48}, 0.11, 23)
              : paint::wood(x + 90, y + 10, {212, 164, 100}, {178, 132, 76}, 0.09, 5);
    return c;
}

// ---- Pop-up texture -----------------------------------------------------------------

// Dressed stone slabs of 64 px in dark mortar; repeats every 256 px both ways.
inline Rgb stone_pixel(int x, int y) {
    int lx = x % 64, ly = y % 64, sx = x / 64, sy = y / 64;
    if (lx == 0 || lx == 63 || ly == 0 || ly == 63) return kOutline;
    double tint = (paint::hash(sx, sy, 77) - 0.5) * 16;
    double n = paint::fbm_tiled(x / 16.0, y / 16.0, 16, 41, 4);
    double fleck = paint::hash(x, y, 5) > 0.985 ? 16 : 0;
    Rgb c = paint::add({98, 86, 76}, tint + (n - 0.5) * 30 + fleck);
    c.r += (paint::hash(sx, sy, 78) - 0.5) * 10;
    int edge = std::min({lx - 1, ly - 1, 62 - lx, 62 - ly});
    if (edge < 3) {
        bool lit = (lx - 1 == edge) || (ly - 1 == edge);
        c = paint::add(c, (lit ? 26 : -30) * (3 - edge) / 3.0);
    }
    return c;
}

}  // namespace art
