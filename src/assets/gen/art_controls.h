// The right-hand panel and the controls: text buttons, window buttons and tool icons.
#pragma once

#include "art_board.h"

#include <utility>

#include "assets/sprite_sheet.h"

namespace tumik {

namespace art {

// Draws the right-hand panel with its text buttons, window buttons and tool icons through cairo.
// Panel lays the wood down first, as it covers the whole area, then the frame, title, buttons,
// wells and icons over it. Button, WindowButton and IconGlyph each take a Look and vary their
// colours by it, so one routine serves a control in its different states. Places on the panel are
// either sprite sheet rectangles less the panel's own corner, or fixed panel pixels.
enum class Look { Normal, Hover, Pressed };

// ---- Bevelled buttons ---------------------------------------------------------------

struct Face {
    Rgb top, bottom;   // the resting face, lit from above
};

constexpr Face PanelButton{{128, 84, 44}, {78, 48, 24}};
constexpr Face PopupButtonFace{{138, 56, 38}, {80, 28, 18}};

// A button filling the rectangle: dark outline, bevel, grained face. Hovered it glows
// warmer with a gold rim; pressed it sinks, darker, lit from below.
inline void Button(cairo_t* cr, cairo_surface_t* s, int x, int y, int w, int h, Face f, Look look, int seed) {
    // For the panel button's red channel, 128 over 78, hovering gives about 168 over 105.5 and
    // pressing about 62 over 109, so a pressed face is lighter at the bottom.
    Rgb top = f.top, bottom = f.bottom;
    if (look == Look::Hover) {
        top = paint::Add(paint::Scale(top, 1.22), 12);
        bottom = paint::Add(paint::Scale(bottom, 1.25), 8);
    } else if (look == Look::Pressed) {
        Rgb t = paint::Scale(bottom, 0.8);
        bottom = paint::Scale(top, 0.85);
        top = t;
    }
    cairo_surface_flush(s);
    paint::Shade(s, x, y, w, h, [&](int px, int py) {
        // Runs from 0 on the first row to 1 on the last, so h must be at least 2.
        double t = double(py - y) / (h - 1);
        // Measuring from the button's own corner gives buttons with one seed the same grain
        // wherever they stand. A noise step spans 25 pixels across but only 2 down, which draws
        // the grain out sideways.
        double n = paint::Fbm((px - x) * 0.04, (py - y) * 0.5, seed, 3);
        return paint::Add(paint::Mix(top, bottom, t), (n - 0.5) * 16);
    });
    bool sunk = look == Look::Pressed;
    // From the edge inwards, ring 0 is left for the outline, rings 1 and 2 take the bevel and ring
    // 3 the hovered or pressed rim. They follow Shade, which paints over the whole rectangle.
    paint::Bevel(cr, x + 1, y + 1, w - 2, h - 2, 2, {255, 232, 190}, {10, 4, 0}, 0.55, sunk);
    if (look == Look::Hover) paint::Outline(cr, x + 3, y + 3, w - 6, h - 6, {240, 200, 110}, 0.9);
    if (look == Look::Pressed) paint::Outline(cr, x + 3, y + 3, w - 6, h - 6, {20, 8, 2}, 0.35);
    paint::Outline(cr, x, y, w, h, OutlineColour);
}

// ---- Panel --------------------------------------------------------------------------

constexpr int PanelWidth = sprite::Panel.width, PanelHeight = sprite::Panel.height;

inline Rgb PanelWood(int x, int y) {
    return paint::Wood(y + 20, x + 500, {100, 66, 40}, {62, 40, 24}, 0.05, 61);
}

// A sunken field: dark fill, shadow above and left, light below and right.
inline void Well(cairo_t* cr, int x, int y, int w, int h, Rgb fill) {
    // The bevel lies outside the given rectangle, so a well needs two free pixels on each side:
    // the moves list fills columns 17 to 138, but its edge covers 15 to 140.
    paint::FillRect(cr, x, y, w, h, fill);
    paint::Bevel(cr, x - 2, y - 2, w + 4, h + 4, 2, {230, 190, 130}, {8, 4, 0}, 0.5, true);
}

// A gilded engraved rule across the panel.
inline void Rule(cairo_t* cr, int x0, int x1, int y) {
    // x1 is excluded and the rule is two rows high: from 8 to 142 at 37 it covers columns 8 to 141
    // of rows 37 and 38.
    paint::FillRect(cr, x0, y, x1 - x0, 1, {30, 18, 8}, 0.8);
    paint::FillRect(cr, x0, y + 1, x1 - x0, 1, {214, 172, 96}, 0.8);
}

// The two window buttons: a round bronze stud with a bar (minimise) or a cross (quit).
inline void WindowButton(cairo_t* cr, double x, double y, bool quit, Look look) {
    double cx = x + 12.5, cy = y + 12.5;
    bool hover = look == Look::Hover;
    cairo_arc(cr, cx, cy, 11, 0, 6.2831853);
    paint::Set(cr, OutlineColour);
    cairo_fill(cr);
    // The inner circle is set off up and to the left, which puts the highlight there. The disc of
    // radius 10 leaves a one-pixel rim of the dark one beneath.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 3, cy - 4, 1, cx, cy, 10.5);
    Rgb lit = hover ? (quit ? Rgb{255, 150, 120} : Rgb{255, 226, 150}) : Rgb{214, 170, 100};
    Rgb dark = hover ? (quit ? Rgb{150, 30, 20} : Rgb{150, 100, 30}) : Rgb{96, 62, 28};
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r / 255, lit.g / 255, lit.b / 255);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r / 255, dark.g / 255, dark.b / 255);
    cairo_arc(cr, cx, cy, 10, 0, 6.2831853);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.6);
    // The first pass lays a light copy 0.8 pixels down and right, the second the dark sign; in the
    // other order the highlight would cover the sign.
    for (int pass = 0; pass < 2; ++pass) {
        double o = pass == 0 ? 0.8 : 0;
        if (pass == 0) paint::Set(cr, {255, 240, 200}, 0.45);
        else paint::Set(cr, hover ? Rgb{40, 12, 4} : Rgb{44, 26, 12});
        if (quit) {
            cairo_move_to(cr, cx - 4.5 + o, cy - 4.5 + o);
            cairo_line_to(cr, cx + 4.5 + o, cy + 4.5 + o);
            cairo_move_to(cr, cx + 4.5 + o, cy - 4.5 + o);
            cairo_line_to(cr, cx - 4.5 + o, cy + 4.5 + o);
        } else {
            cairo_move_to(cr, cx - 5 + o, cy + 4 + o);
            cairo_line_to(cr, cx + 5 + o, cy + 4 + o);
        }
        cairo_stroke(cr);
    }
}

// ---- Tool icons ---------------------------------------------------------------------

enum class Icon { TakeBack, NewGame, Open, Save };

inline void IconGlyph(cairo_t* cr, Icon icon, Look look) {
    double k = look == Look::Hover ? 1.15 : look == Look::Pressed ? 0.85 : 1.0;
    auto col = [&](Rgb c) { paint::Set(cr, paint::Scale(c, k)); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (icon) {
    case Icon::TakeBack: {
        // An arrow curling back over the top to the left.
        cairo_set_line_width(cr, 2.6);
        col({236, 206, 140});
        // Angles grow clockwise on screen, so the negative arc climbs from the lower right over
        // the top and ends at (7, 13.5), inside the arrowhead that points down to (7, 18).
        cairo_arc_negative(cr, 12.5, 13.5, 5.5, 0.9, -3.1415926);
        cairo_stroke(cr);
        cairo_move_to(cr, 3.2, 12.0);
        cairo_line_to(cr, 10.8, 12.0);
        cairo_line_to(cr, 7.0, 18.0);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
    case Icon::NewGame: {
        // A blank little board and a sparkle.
        cairo_rectangle(cr, 4.5, 7.5, 13, 13);
        col({214, 164, 96});
        cairo_fill_preserve(cr);
        col({80, 48, 20});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        col({120, 80, 40});
        for (double v : {8.5, 12.5, 16.5}) {
            cairo_move_to(cr, v + 0.5, 8);
            cairo_line_to(cr, v + 0.5, 20);
            cairo_move_to(cr, 5, v + 4.5);
            cairo_line_to(cr, 17, v + 4.5);
        }
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 17.5, 6.5);
        cairo_move_to(cr, 0, -5);
        // The star has eight corners 45 degrees apart, of which this is the first. Even ones lie 5
        // out and odd ones 1.3, so i = 2 gives (5, 0) and four points stand out.
        for (int i = 1; i < 8; ++i) {
            double r = i % 2 ? 1.3 : 5;
            cairo_line_to(cr, r * std::sin(i * 0.7853982), -r * std::cos(i * 0.7853982));
        }
        cairo_close_path(cr);
        col({255, 246, 190});
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    }
    case Icon::Open: {
        // An open folder.
        cairo_move_to(cr, 3.5, 7.5);
        cairo_line_to(cr, 8.5, 7.5);
        cairo_line_to(cr, 10.5, 9.5);
        cairo_line_to(cr, 18.5, 9.5);
        cairo_line_to(cr, 18.5, 19.5);
        cairo_line_to(cr, 3.5, 19.5);
        cairo_close_path(cr);
        col({176, 128, 40});
        cairo_fill_preserve(cr);
        col({70, 44, 12});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The front flap is drawn after the back so that it hides the back's lower part.
        cairo_move_to(cr, 6.5, 12.5);
        cairo_line_to(cr, 21.0, 12.5);
        cairo_line_to(cr, 18.5, 19.5);
        cairo_line_to(cr, 3.5, 19.5);
        cairo_close_path(cr);
        col({240, 198, 96});
        cairo_fill_preserve(cr);
        col({70, 44, 12});
        cairo_stroke(cr);
        break;
    }
    case Icon::Save: {
        // A floppy disk: body, shutter, label.
        cairo_move_to(cr, 4.5, 4.5);
        cairo_line_to(cr, 17.0, 4.5);
        cairo_line_to(cr, 19.5, 7.0);
        cairo_line_to(cr, 19.5, 19.5);
        cairo_line_to(cr, 4.5, 19.5);
        cairo_close_path(cr);
        col({70, 96, 150});
        cairo_fill_preserve(cr);
        col({20, 28, 50});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // FillRect takes its colour directly and bypasses col, so the shutter and label are scaled
        // by hand; the small marks on them keep one shade in every look.
        paint::FillRect(cr, 7, 5, 9, 5, paint::Scale({200, 204, 212}, k));
        paint::FillRect(cr, 12.5, 6, 2, 3, {40, 48, 70});
        paint::FillRect(cr, 7, 13, 10, 6, paint::Scale({238, 232, 214}, k));
        paint::FillRect(cr, 8, 15, 8, 1, {150, 140, 120});
        paint::FillRect(cr, 8, 17, 6, 1, {150, 140, 120});
        break;
    }
    }
}

// One 24 x 24 icon on the well's colour; the three left columns stay that colour.
inline void ToolIconPicture(cairo_t* cr, Icon which, Look look) {
    paint::FillRect(cr, 0, 0, 24, 24, WellColour);
    if (look != Look::Normal) {
        bool hover = look == Look::Hover;
        cairo_pattern_t* g = cairo_pattern_create_radial(12.5, 11.5, 1, 12.5, 12, 9);
        if (hover) {
            cairo_pattern_add_color_stop_rgb(g, 0, 0.40, 0.28, 0.15);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.13, 0.07);
        } else {
            cairo_pattern_add_color_stop_rgb(g, 0, 0.06, 0.04, 0.03);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.11, 0.08);
        }
        // The clip is not set yet, so the radius itself keeps the disc off the left columns: 12.5
        // - 8.9 = 3.6. The rim, of radius 8.4 and width 1, reaches just as far.
        cairo_arc(cr, 12.5, 12, 8.9, 0, 6.2831853);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_arc(cr, 12.5, 12, 8.4, 0, 6.2831853);
        paint::Set(cr, hover ? Rgb{250, 210, 120} : Rgb{0, 0, 0}, hover ? 1.0 : 0.4);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    // Keep the glyph off the three left columns, which the splash's border shares.
    cairo_rectangle(cr, 3, 0, 21, 24);
    cairo_clip(cr);
    // Coming after the clip, the shift moves the glyph by a pixel but leaves the clip where it is.
    if (look == Look::Pressed) cairo_translate(cr, 1, 1);
    IconGlyph(cr, which, look);
    cairo_restore(cr);
}

// ---- The panel itself ---------------------------------------------------------------

// Places on the panel, in panel pixels (window x - 444).
constexpr int MinimizeX = sprite::MinimizeNormal.left - sprite::Panel.left;
constexpr int QuitX = sprite::QuitNormal.left - sprite::Panel.left;
constexpr int WindowButtonY = sprite::MinimizeNormal.top - sprite::Panel.top;
// Indexed by the value of Icon, so the two orders must match. At 24 pixels each the icons take
// columns 20 to 43, 55 to 78, 81 to 104 and 107 to 130, inside the well's 16 to 134.
constexpr int IconX[4] = {20, 55, 81, 107};
constexpr int IconY = 189;

// cr has to be an unshifted context on s: Shade addresses the surface's own pixels, and a
// translated cr would part the outlines and bevels from the wood under them.
inline void Panel(cairo_t* cr, cairo_surface_t* s) {
    paint::Shade(s, 0, 0, PanelWidth, PanelHeight, PanelWood);
    // Two-pixel outline all round (the right two columns are shared with neighbours).
    paint::Outline(cr, 0, 0, PanelWidth, PanelHeight, OutlineColour);
    paint::Outline(cr, 1, 1, PanelWidth - 2, PanelHeight - 2, OutlineColour);
    paint::Bevel(cr, 2, 2, PanelWidth - 4, PanelHeight - 4, 3, {236, 196, 140}, {12, 6, 0}, 0.45);

    // Title.
    paint::SelectFont(cr, "URW Bookman", 19, true, true);
    paint::Set(cr, {20, 10, 4}, 0.8);
    paint::TextAt(cr, 12, 7, "Tumik");
    paint::Set(cr, {236, 196, 110});
    paint::TextAt(cr, 11, 6, "Tumik");
    WindowButton(cr, MinimizeX, WindowButtonY, false, Look::Normal);
    WindowButton(cr, QuitX, WindowButtonY, true, Look::Normal);
    Rule(cr, 8, 142, 37);

    // The text buttons' three looks at the three button places.
    const std::pair<SpriteRect, Look> looks[] = {{sprite::TextButtonNormal, Look::Normal},
                                                 {sprite::TextButtonHover, Look::Hover},
                                                 {sprite::TextButtonPressed, Look::Pressed}};
    // Subtracting the panel's corner turns sheet places into panel pixels. The shared seed gives
    // the three looks the same grain.
    for (const auto& [r, look] : looks)
        Button(cr, s, r.left - sprite::Panel.left, r.top - sprite::Panel.top, r.width, r.height, PanelButton, look, 3);
    Rule(cr, 8, 142, 180);

    // The tool icons sit in a sunken well.
    Well(cr, 16, 185, 119, 31, WellColour);
    // ToolIconPicture draws from (0, 0), hence the translation; save and restore stop the shifts
    // from adding up. Its ground is the well's own colour, so the squares do not show.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, IconX[i], IconY);
        ToolIconPicture(cr, Icon(i), Look::Normal);
        cairo_restore(cr);
    }

    // Player lines, then the moves list with the side-to-move socket, then the status field.
    Well(cr, 17, 219, 122, 31, {44, 30, 20});
    Well(cr, 17, 268, 122, 140, {30, 21, 15});
    paint::FillRect(cr, 32, 271, 1, 134, {70, 50, 34}, 0.8);
    cairo_arc(cr, 24.5, 279.5, 6.5, 0, 6.2831853);
    paint::Set(cr, {14, 9, 6});
    cairo_fill(cr);
    // The fill cleared the path, so the circle is traced again for its ring.
    cairo_arc(cr, 24.5, 279.5, 6.5, 0, 6.2831853);
    paint::Set(cr, {200, 160, 96}, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Well(cr, 13, 412, 124, 21, {22, 16, 12});
}

}  // namespace art

}  // namespace tumik
