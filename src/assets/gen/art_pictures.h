// Pictures: the help pictures of the information window, the splash title art with the
// rules picture inside it, and the drag cursor.
#pragma once

#include "art_controls.h"

namespace tumik {

namespace art {

// Draws the help pictures, the splash and the drag cursor from a few shared shapes: crosses,
// noughts, gold lettering, a small board and a wooden plate. A picture that takes a surface first
// shades its ground from that surface's top left pixel, then adds shapes through the context, so
// it needs a surface of its own and an unshifted context. RulesPicture works through the context
// alone, which lets Splash place it by a translation. Cursor paints no ground and leaves the
// pixels round the arrow as they were.
constexpr Rgb XGreen{0, 230, 0};
constexpr Rgb OBlue{90, 100, 255};

inline void Cross(cairo_t* cr, double cx, double cy, double r, double width, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    paint::Set(cr, c);
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_stroke(cr);
}

inline void Nought(cairo_t* cr, double cx, double cy, double r, double width, Rgb c) {
    cairo_set_line_width(cr, width);
    paint::Set(cr, c);
    cairo_arc(cr, cx, cy, r, 0, 6.2831853);
    cairo_stroke(cr);
}

// Gold lettering with a dark drop shadow.
inline void GoldText(cairo_t* cr, double cx, double top, const std::string& s, double px) {
    // The font has to be chosen before the width and the extents are measured, since both depend
    // on it.
    paint::SelectFont(cr, "URW Bookman", px, true, true);
    double w = paint::TextWidth(cr, s);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double x = cx - w / 2, base = top + fe.ascent;
    // The shadow's offset grows with the letters: 2.5 pixels at size 36, 3.75 at 66. It is filled
    // first so that the gold lies over it.
    cairo_move_to(cr, x + px / 24 + 1, base + px / 24 + 1);
    cairo_text_path(cr, s.c_str());
    paint::Set(cr, {12, 6, 2}, 0.85);
    cairo_fill(cr);
    cairo_move_to(cr, x, base);
    // The letters are taken as a path because they are filled with a gradient and then stroked
    // with an edge.
    cairo_text_path(cr, s.c_str());
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - fe.ascent * 0.8, 0, base + fe.descent * 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.90, 0.70, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.40, 0.12);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    paint::Set(cr, {70, 40, 10}, 0.9);
    cairo_set_line_width(cr, px / 40);
    cairo_stroke(cr);
}

// A dark wooden plate with a two-pixel outline, the ground of the help pictures.
inline void Plate(cairo_t* cr, cairo_surface_t* s, int w, int h, int seed) {
    // The seed moves the patch of wood as well as feeding the noise, so plates with different
    // seeds differ in grain.
    paint::Shade(s, 0, 0, w, h, [seed](int x, int y) {
        return paint::Wood(y + seed * 50, x + seed * 13, {84, 56, 36}, {54, 36, 24}, 0.07, seed);
    });
    paint::Outline(cr, 0, 0, w, h, OutlineColour);
    paint::Outline(cr, 1, 1, w - 2, h - 2, OutlineColour);
    paint::Bevel(cr, 2, 2, w - 4, h - 4, 2, {236, 196, 140}, {10, 5, 0}, 0.4);
}

// A small board of `n` x `n` cells of `cell` pixels from (x, y).
inline void MiniBoard(cairo_t* cr, double x, double y, int n, double cell) {
    double side = n * cell;
    cairo_rectangle(cr, x, y, side, side);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + side, y + side);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.84, 0.65, 0.40);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.66, 0.46, 0.25);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1);
    paint::Set(cr, {110, 76, 44});
    // Only the n - 1 inner lines each way are drawn here. Rounding down and adding a half puts
    // them on whole pixels: cells of 12 give 12.5, 24.5, 36.5 and 48.5.
    for (int i = 1; i < n; ++i) {
        double v = std::floor(i * cell) + 0.5;
        cairo_move_to(cr, x + v, y);
        cairo_line_to(cr, x + v, y + side);
        cairo_move_to(cr, x, y + v);
        cairo_line_to(cr, x + side, y + v);
    }
    cairo_stroke(cr);
    // The frame lies one pixel outside the cells: for a board at (4, 2) with a side of 60 it
    // starts at (3, 1) and is 62 square.
    paint::Outline(cr, int(x) - 1, int(y) - 1, int(side) + 2, int(side) + 2, {60, 36, 16});
}

// Rules: a little board with X's five along the diagonal.
inline void RulesPicture(cairo_t* cr) {
    paint::FillRect(cr, 0, 0, sprite::RulesPicture.width, sprite::RulesPicture.height, OutlineColour);
    MiniBoard(cr, 4, 2, 5, 12);
    // Gives the centre of column c. The board starts at x = 4 but y = 2, so rows take 2 less: the
    // last diagonal cell is centred on (58, 56).
    auto at = [](int c) { return 4 + 12 * c + 6.0; };
    for (int i = 0; i < 5; ++i) Cross(cr, at(i), at(i) - 2, 3.3, 2, XGreen);
    for (auto [c, r] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{4, 2}, std::pair{0, 4}})
        Nought(cr, at(c), at(r) - 2, 3.6, 1.8, {40, 50, 220});
    cairo_set_line_width(cr, 1.5);
    paint::Set(cr, {255, 255, 255}, 0.9);
    // The ellipse is a unit circle under a stretched transform, which is dropped before the
    // stroke; otherwise the pen would be stretched too and the line would vary in thickness.
    cairo_save(cr);
    cairo_translate(cr, 34, 30);
    // As y points down, a positive eighth of a turn lays the long axis from top left to bottom
    // right.
    cairo_rotate(cr, 0.7853982);
    cairo_scale(cr, 38, 8);
    cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
    cairo_restore(cr);
    cairo_stroke(cr);
}

// Game settings: X against O, and a human against the machine.
inline void SettingsPicture(cairo_t* cr, cairo_surface_t* s) {
    Plate(cr, s, sprite::SettingsPicture.width, sprite::SettingsPicture.height, 3);
    Cross(cr, 20, 22, 9, 3.2, XGreen);
    Nought(cr, 60, 22, 10, 3.2, OBlue);
    paint::SelectFont(cr, "URW Bookman", 14, true, true);
    paint::Set(cr, {236, 200, 120});
    paint::TextCentred(cr, 40, 14, "vs");
    // A player's bust.
    paint::Set(cr, {230, 210, 180});
    cairo_arc(cr, 20, 51, 5.5, 0, 6.2831853);
    cairo_fill(cr);
    // The arc is the upper half of a circle, and the fill closes it along y = 72 to make the
    // shoulders.
    cairo_arc(cr, 20, 72, 11, 3.1415926, 6.2831853);
    cairo_fill(cr);
    // A chip with pins, marked AI.
    paint::Set(cr, {200, 200, 210});
    cairo_set_line_width(cr, 1.4);
    // The pins run right across the chip, at 53.5, 58, 62.5 and 67; the body filled afterwards
    // hides all but three pixels at each end.
    for (int i = 0; i < 4; ++i) {
        double v = 53.5 + i * 4.5;
        cairo_move_to(cr, v, 47);
        cairo_line_to(cr, v, 73);
        cairo_move_to(cr, 47, v);
        cairo_line_to(cr, 73, v);
    }
    cairo_stroke(cr);
    paint::FillRect(cr, 50, 50, 20, 20, {40, 44, 52});
    paint::Outline(cr, 50, 50, 20, 20, {150, 156, 170});
    paint::SelectFont(cr, "Liberation Sans", 10, true, false);
    paint::Set(cr, {120, 230, 120});
    paint::TextCentred(cr, 60, 54, "AI");
    // Between them the arrows of a choice.
    cairo_set_line_width(cr, 1.6);
    paint::Set(cr, {236, 200, 120});
    cairo_move_to(cr, 33, 57);
    cairo_line_to(cr, 45, 57);
    cairo_move_to(cr, 35, 64);
    cairo_line_to(cr, 47, 64);
    cairo_stroke(cr);
    cairo_move_to(cr, 46, 57);
    cairo_line_to(cr, 42, 54.5);
    cairo_line_to(cr, 42, 59.5);
    cairo_fill(cr);
    cairo_move_to(cr, 32, 64);
    cairo_line_to(cr, 36, 61.5);
    cairo_line_to(cr, 36, 66.5);
    cairo_fill(cr);
}

// Sound: a loudspeaker with its waves and a note.
inline void SoundPicture(cairo_t* cr, cairo_surface_t* s) {
    Plate(cr, s, sprite::SoundPicture.width, sprite::SoundPicture.height, 4);
    cairo_move_to(cr, 12, 32);
    cairo_line_to(cr, 22, 32);
    cairo_line_to(cr, 36, 20);
    cairo_line_to(cr, 36, 60);
    cairo_line_to(cr, 22, 48);
    cairo_line_to(cr, 12, 48);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 60);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.86, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.42, 0.16);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    paint::Set(cr, {60, 36, 12});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The waves share one centre at the horn's mouth, with radii 9, 16 and 23 and opacities 1,
    // 0.78 and 0.56.
    for (int i = 0; i < 3; ++i) {
        cairo_set_line_width(cr, 2.4);
        paint::Set(cr, {236, 206, 140}, 1.0 - i * 0.22);
        cairo_arc(cr, 36, 40, 9 + i * 7, -0.8, 0.8);
        cairo_stroke(cr);
    }
    // The note.
    paint::Set(cr, {255, 240, 200});
    cairo_save(cr);
    cairo_translate(cr, 58, 22);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, 4, 3);
    cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    // The stem stands at the right end of the tilted head, near 58 + 4 cos 0.4 = 61.7.
    cairo_move_to(cr, 61.5, 21);
    cairo_line_to(cr, 61.5, 7);
    cairo_curve_to(cr, 64, 10, 68, 10, 68, 15);
    cairo_stroke(cr);
}

// About: a gilded medallion with the game's monogram under a laurel.
inline void AboutPicture(cairo_t* cr, cairo_surface_t* s) {
    Plate(cr, s, sprite::AboutPicture.width, sprite::AboutPicture.height, 5);
    cairo_arc(cr, 40, 40, 30, 0, 6.2831853);
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 30, 4, 40, 40, 30);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.64);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.58, 0.38, 0.12);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, 40, 40, 24, 0, 6.2831853);
    paint::Set(cr, Lacquer);
    cairo_fill(cr);
    // Laurel leaves round the inside of the ring.
    paint::Set(cr, {230, 196, 110});
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 6; ++i) {
            // Angles are counted from straight down, and side mirrors them. The last leaf, 2.25
            // radians round, leaves a gap at the top. Reaching at most 19 + 3.4 from the centre,
            // the leaves stay inside the lacquer's 24.
            double a = 1.5707963 + side * (0.45 + i * 0.36);
            cairo_save(cr);
            cairo_translate(cr, 40 + 19 * std::cos(a), 40 + 19 * std::sin(a));
            cairo_rotate(cr, a + side * 0.9);
            cairo_scale(cr, 3.4, 1.4);
            cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
            cairo_restore(cr);
            cairo_fill(cr);
        }
    GoldText(cr, 40, 22, "T", 30);
    paint::Outline(cr, 0, 0, 80, 80, OutlineColour);
}

// The title banner of the about page.
inline void BannerPicture(cairo_t* cr, cairo_surface_t* s) {
    Plate(cr, s, sprite::BannerPicture.width, sprite::BannerPicture.height, 6);
    GoldText(cr, 71, 3, "Tumik", 36);
    // The crosses stand from 43 to 99, centred on 71 like the title; the two rules are mirrored
    // about the same axis.
    for (int i = 0; i < 5; ++i) Cross(cr, 43 + i * 14, 53, 4, 2, XGreen);
    Rule(cr, 8, 32, 53);
    Rule(cr, 110, 134, 53);
}

// ---- Splash -------------------------------------------------------------------------

constexpr int SplashWidth = sprite::Splash.width, SplashHeight = sprite::Splash.height;
// The rules picture, in splash pixels.
constexpr int RulesX = sprite::RulesPicture.left - sprite::Splash.left;
// Taken from the sheet, so that the rules drawn into the splash fall on the rectangle named
// RulesPicture there.
constexpr int RulesY = sprite::RulesPicture.top - sprite::Splash.top;

inline void Splash(cairo_t* cr, cairo_surface_t* s) {
    paint::Shade(s, 0, 0, SplashWidth, SplashHeight, [](int x, int y) {
        Rgb c = paint::Wood(x + 100, y + 900, {96, 62, 38}, {58, 38, 22}, 0.06, 91);
        // The wood is brightest at (151, 80), scaled by 1.15, and darkens with the squared
        // distance: to 0.70 at the left edge of that row and about 0.55 in the top left corner.
        double dx = (x - 151.0) / 151, dy = (y - 80.0) / 140;
        return paint::Scale(c, 1.15 - 0.45 * (dx * dx + dy * dy));
    });
    // Border: three pixels of the well's dark (the icons beside share them), then gold.
    for (int i = 0; i < 3; ++i) paint::Outline(cr, i, i, SplashWidth - 2 * i, SplashHeight - 2 * i, WellColour);
    paint::Outline(cr, 4, 4, SplashWidth - 8, SplashHeight - 8, {214, 172, 96});
    paint::Outline(cr, 7, 7, SplashWidth - 14, SplashHeight - 14, {150, 110, 50}, 0.8);

    GoldText(cr, 151.5, 10, "Tumik", 66);
    paint::SelectFont(cr, "Liberation Serif", 16, false, true);
    paint::Set(cr, {236, 214, 170});
    paint::TextCentred(cr, 151.5, 96, "five in a row");
    Rule(cr, 40, 100, 106);
    Rule(cr, 203, 263, 106);

    // Large faint marks either side of the rules picture.
    Cross(cr, 62, 156, 20, 6, {0, 150, 0});
    // Cross and nought are centred 89.5 pixels either side of the middle at 151.5.
    Nought(cr, 241, 156, 21, 6, {60, 70, 200});

    cairo_save(cr);
    cairo_translate(cr, RulesX, RulesY);
    RulesPicture(cr);
    cairo_restore(cr);

    paint::SelectFont(cr, "Liberation Serif", 12, false, true);
    paint::Set(cr, {200, 170, 120});
    paint::TextCentred(cr, 151.5, 196, "X against O on fifteen by fifteen");
}

// ---- Drag cursor --------------------------------------------------------------------

constexpr int CursorSize = 32;

// A four-way arrow centred on pixel (15, 15), the hot spot that assets.h names;
// white with a dark edge.
inline void Cursor(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 15.5, 15.5);
    // On an empty path the first cairo_line_to acts as a move, so the arrow's outline picks up no
    // stray line from earlier drawing.
    cairo_new_path(cr);
    for (int q = 0; q < 4; ++q) {
        // One arm pointing up, turned for the others; the path goes round all four.
        double pts[][2] = {{-1.5, -1.5}, {-1.5, -8}, {-5, -8}, {0, -14}, {5, -8}, {1.5, -8}, {1.5, -1.5}};
        // Each turn is clockwise on screen: for q = 1 the tip (0, -14) goes to (14, 0). The arm's
        // first point goes to (1.5, -1.5), the last point of the arm before, so the outline runs
        // on without a gap.
        double a = q * 1.5707963, c = std::cos(a), sn = std::sin(a);
        for (auto& p : pts) {
            double x = p[0] * c - p[1] * sn, y = p[0] * sn + p[1] * c;
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The white fill covers the inner half of this stroke and leaves an edge 0.8 pixels wide. The
    // tip, 14.8 from the centre with its edge, stays within the 15.5 pixels to the border.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art

}  // namespace tumik
