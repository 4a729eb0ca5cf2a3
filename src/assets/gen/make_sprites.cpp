// Paints the sprite sheet and the drag cursor.
//
//   make_sprites SHEET.png CURSOR.png [MOCKUP_DIR]
//
// With a third argument it also writes pictures of the window, the pop-up windows and
// the splash as the program composes them, to look the artwork over.
#include "art_pictures.h"
#include "layout.h"
#include "mockup.h"

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace tumik {

namespace {

using Painter = std::function<void(cairo_t*, cairo_surface_t*)>;

// A frame piece is the frame square's pixels at the place the piece is copied to.
Painter frame_piece(int screen_x, int screen_y) {
    return [=](cairo_t* cr, cairo_surface_t*) {
        static cairo_surface_t* const square = art::frame_square();
        cairo_set_source_surface(cr, square, -screen_x, -screen_y);
        cairo_paint(cr);
    };
}

Painter button_piece(art::Face face, art::Look look, int w, int seed) {
    return [=](cairo_t* cr, cairo_surface_t* s) { art::button(cr, s, 0, 0, w, 40, face, look, seed); };
}

Painter icon_piece(art::Icon icon, art::Look look) {
    return [=](cairo_t* cr, cairo_surface_t*) { art::icon(cr, icon, look); };
}

// The hover looks of the window buttons stand on the panel's own wood.
Painter window_button_piece(int panel_x, bool quit) {
    return [=](cairo_t* cr, cairo_surface_t* s) {
        paint::shade(s, 0, 0, 25, 25, [=](int x, int y) { return art::panel_wood(x + panel_x, y + art::kWindowButtonY); });
        art::window_button(cr, 0, 0, quit, art::Look::Hover);
    };
}

Painter shaded(paint::Rgb (*f)(int, int)) {
    return [=](cairo_t*, cairo_surface_t* s) {
        paint::shade(s, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), f);
    };
}

std::map<std::string, Painter> painters() {
    using art::Icon;
    using art::Look;
    std::map<std::string, Painter> p = {
        {"frame.corner.tl", frame_piece(0, 0)},
        {"frame.edge.top", frame_piece(30, 0)},
        {"frame.corner.tr", frame_piece(388, 0)},
        {"frame.edge.left", frame_piece(0, 30)},
        {"frame.corner.bl", frame_piece(0, 389)},
        {"frame.edge.bottom", frame_piece(30, 428)},
        {"frame.corner.br.upright", frame_piece(414, 389)},
        {"frame.corner.br.lying", frame_piece(389, 415)},
        {"frame.edge.right", frame_piece(428, 30)},
        {"board.tile.a", shaded([](int x, int y) { return art::tile_pixel(false, x, y); })},
        {"board.tile.b", shaded([](int x, int y) { return art::tile_pixel(true, x, y); })},
        {"panel", [](cairo_t* cr, cairo_surface_t* s) { art::panel(cr, s); }},
        {"minimize.hover", window_button_piece(art::kMinimizeX, false)},
        {"quit.hover", window_button_piece(art::kQuitX, true)},
        {"popup.normal", button_piece(art::kPopupButton, Look::Normal, 125, 8)},
        {"popup.hover", button_piece(art::kPopupButton, Look::Hover, 125, 8)},
        {"popup.pressed", button_piece(art::kPopupButton, Look::Pressed, 125, 8)},
        {"popup.texture", shaded(art::stone_pixel)},
        {"player.normal", button_piece(art::kPopupButton, Look::Normal, 256, 9)},
        {"player.hover", button_piece(art::kPopupButton, Look::Hover, 256, 9)},
        {"player.pressed", button_piece(art::kPopupButton, Look::Pressed, 256, 9)},
        {"picture.settings", [](cairo_t* cr, cairo_surface_t* s) { art::settings_picture(cr, s); }},
        {"picture.sound", [](cairo_t* cr, cairo_surface_t* s) { art::sound_picture(cr, s); }},
        {"picture.about", [](cairo_t* cr, cairo_surface_t* s) { art::about_picture(cr, s); }},
        {"picture.banner", [](cairo_t* cr, cairo_surface_t* s) { art::banner_picture(cr, s); }},
        {"splash", [](cairo_t* cr, cairo_surface_t* s) { art::splash(cr, s); }},
    };
    const char* names[] = {"takeback", "newgame", "open", "save"};
    const char* looks[] = {"normal", "hover", "pressed"};
    for (int i = 0; i < 4; ++i)
        for (int l = 0; l < 3; ++l)
            p[std::string("icon.") + names[i] + "." + looks[l]] = icon_piece(Icon(i), Look(l));
    return p;
}

cairo_surface_t* paint_piece(const layout::Piece& piece, const Painter& painter) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, piece.w, piece.h);
    cairo_t* cr = cairo_create(s);
    painter(cr, s);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// Pixels of a seam that the two pieces paint differently.
int seam_mismatches(const layout::Piece& a, cairo_surface_t* sa, const layout::Piece& b, cairo_surface_t* sb) {
    int bad = 0;
    for (int y = std::max(a.y, b.y); y < std::min(a.y + a.h, b.y + b.h); ++y)
        for (int x = std::max(a.x, b.x); x < std::min(a.x + a.w, b.x + b.w); ++x) {
            paint::Rgb p = paint::unpack(*paint::pixel(sa, x - a.x, y - a.y));
            paint::Rgb q = paint::unpack(*paint::pixel(sb, x - b.x, y - b.y));
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6) ++bad;
        }
    return bad;
}

// The information window copies its pictures with black as the transparent colour, so
// they must hold no pure black: the help pictures and the icons' normal looks.
int keyed_black_pixels(cairo_surface_t* sheet) {
    int bad = 0;
    for (const auto& p : layout::pieces()) {
        std::string name = p.name;
        bool keyed = name.rfind("picture.", 0) == 0 || (name.rfind("icon.", 0) == 0 && name.find(".normal") != std::string::npos);
        if (!keyed) continue;
        int here = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) here += (*paint::pixel(sheet, x, y) & 0xffffff) == 0;
        if (here) std::fprintf(stderr, "%s: %d black pixels would show through\n", p.name, here);
        bad += here;
    }
    return bad;
}

cairo_surface_t* paint_sheet() {
    auto all = painters();
    std::map<std::string, cairo_surface_t*> painted;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout::kSheetW, layout::kSheetH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    int faults = 0;
    for (const auto& piece : layout::pieces()) {
        if (piece.inside) continue;
        auto it = all.find(piece.name);
        if (it == all.end()) {
            std::fprintf(stderr, "no painter for %s\n", piece.name);
            ++faults;
            continue;
        }
        cairo_surface_t* s = paint_piece(piece, it->second);
        painted[piece.name] = s;
        cairo_set_source_surface(cr, s, piece.x, piece.y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    for (const auto& seam : layout::seams()) {
        if (!seam.same_pixels) continue;
        int bad = seam_mismatches(layout::find(seam.a), painted[seam.a], layout::find(seam.b), painted[seam.b]);
        if (bad) {
            std::fprintf(stderr, "seam %s / %s: %d pixels differ\n", seam.a, seam.b, bad);
            ++faults;
        }
    }
    for (auto& [name, s] : painted) cairo_surface_destroy(s);
    cairo_surface_flush(sheet);
    if (keyed_black_pixels(sheet)) ++faults;
    if (faults) {
        std::fprintf(stderr, "%d faults in the sheet\n", faults);
        std::exit(1);
    }
    cairo_surface_flush(sheet);
    return sheet;
}

cairo_surface_t* paint_cursor() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art::kCursorSize, art::kCursorSize);
    cairo_t* cr = cairo_create(s);
    art::cursor(cr);
    cairo_destroy(cr);
    return s;
}

bool write(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int Main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_sprites SHEET.png CURSOR.png [MOCKUP_DIR]\n");
        return 2;
    }
    if (int faults = layout::check()) {
        std::fprintf(stderr, "%d faults in the layout\n", faults);
        return 1;
    }
    cairo_surface_t* sheet = paint_sheet();
    // The bottom-right corner's parts overlap on the sheet but land a row apart on the
    // window, so one row of that corner may show its neighbour's pixels.
    int frame_faults = mockup::frame_differences(sheet);
    std::printf("frame: %d pixels differ from the square they were cut from\n", frame_faults);
    if (frame_faults > 30) return 1;
    cairo_surface_t* cursor = paint_cursor();
    bool ok = write(sheet, argv[1]) && write(cursor, argv[2]);
    if (ok && argc > 3) ok = mockup::write_all(sheet, cursor, argv[3]);
    cairo_surface_destroy(cursor);
    cairo_surface_destroy(sheet);
    return ok ? 0 : 1;
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
