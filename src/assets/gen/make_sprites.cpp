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
Painter FramePiece(int screenX, int screenY) {
    return [=](cairo_t* cr, cairo_surface_t*) {
        // The static belongs to the one lambda all frame pieces share, so the square is painted at
        // the first call, reused by the others and kept until the program ends.
        static cairo_surface_t* const square = art::FrameSquare();
        // The negative offset brings the square's pixel (screenX, screenY) to the piece's own
        // corner; the piece's surface clips the rest.
        cairo_set_source_surface(cr, square, -screenX, -screenY);
        cairo_paint(cr);
    };
}

Painter ButtonPiece(art::Face face, art::Look look, int w, int seed) {
    // The width and the height of 40 come from here, not from the surface, so they must agree with
    // the piece's rectangle in the layout.
    return [=](cairo_t* cr, cairo_surface_t* s) { art::Button(cr, s, 0, 0, w, 40, face, look, seed); };
}

Painter IconPiece(art::Icon icon, art::Look look) {
    return [=](cairo_t* cr, cairo_surface_t*) { art::ToolIconPicture(cr, icon, look); };
}

// The hover looks of the window buttons stand on the panel's own wood.
Painter WindowButtonPiece(int panelX, bool quit) {
    return [=](cairo_t* cr, cairo_surface_t* s) {
        // The shifted coordinates continue the panel's grain at the button's place. The wood goes
        // down first, because the button is drawn over it.
        paint::Shade(s, 0, 0, 25, 25, [=](int x, int y) { return art::PanelWood(x + panelX, y + art::WindowButtonY); });
        art::WindowButton(cr, 0, 0, quit, art::Look::Hover);
    };
}

// A plain function pointer is taken, so only functions and lambdas without captures can be passed.
Painter Shaded(paint::Rgb (*f)(int, int)) {
    return [=](cairo_t*, cairo_surface_t* s) {
        paint::Shade(s, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), f);
    };
}

// The keys must match the names in layout::Pieces exactly, since PaintSheet looks painters up by
// them. Pieces inside another need no entry here.
std::map<std::string, Painter> Painters() {
    using art::Icon;
    using art::Look;
    std::map<std::string, Painter> p = {
        {"frame.corner.tl", FramePiece(0, 0)},
        {"frame.edge.top", FramePiece(30, 0)},
        {"frame.corner.tr", FramePiece(388, 0)},
        {"frame.edge.left", FramePiece(0, 30)},
        {"frame.corner.bl", FramePiece(0, 389)},
        {"frame.edge.bottom", FramePiece(30, 428)},
        {"frame.corner.br.upright", FramePiece(414, 389)},
        {"frame.corner.br.lying", FramePiece(389, 415)},
        {"frame.edge.right", FramePiece(428, 30)},
        {"board.tile.a", Shaded([](int x, int y) { return art::TilePixel(false, x, y); })},
        {"board.tile.b", Shaded([](int x, int y) { return art::TilePixel(true, x, y); })},
        {"panel", [](cairo_t* cr, cairo_surface_t* s) { art::Panel(cr, s); }},
        {"minimize.hover", WindowButtonPiece(art::MinimizeX, false)},
        {"quit.hover", WindowButtonPiece(art::QuitX, true)},
        {"popup.normal", ButtonPiece(art::PopupButtonFace, Look::Normal, 125, 8)},
        {"popup.hover", ButtonPiece(art::PopupButtonFace, Look::Hover, 125, 8)},
        {"popup.pressed", ButtonPiece(art::PopupButtonFace, Look::Pressed, 125, 8)},
        {"popup.texture", Shaded(art::StonePixel)},
        {"player.normal", ButtonPiece(art::PopupButtonFace, Look::Normal, 256, 9)},
        {"player.hover", ButtonPiece(art::PopupButtonFace, Look::Hover, 256, 9)},
        {"player.pressed", ButtonPiece(art::PopupButtonFace, Look::Pressed, 256, 9)},
        {"picture.settings", [](cairo_t* cr, cairo_surface_t* s) { art::SettingsPicture(cr, s); }},
        {"picture.sound", [](cairo_t* cr, cairo_surface_t* s) { art::SoundPicture(cr, s); }},
        {"picture.about", [](cairo_t* cr, cairo_surface_t* s) { art::AboutPicture(cr, s); }},
        {"picture.banner", [](cairo_t* cr, cairo_surface_t* s) { art::BannerPicture(cr, s); }},
        {"splash", [](cairo_t* cr, cairo_surface_t* s) { art::Splash(cr, s); }},
    };
    // Both lists must follow the order of the Icon and Look enums, because the loop casts its
    // counters to them: i = 2 with l = 1 is stored as "icon.open.hover".
    const char* names[] = {"takeback", "newgame", "open", "save"};
    const char* looks[] = {"normal", "hover", "pressed"};
    for (int i = 0; i < 4; ++i)
        for (int l = 0; l < 3; ++l)
            p[std::string("icon.") + names[i] + "." + looks[l]] = IconPiece(Icon(i), Look(l));
    return p;
}

cairo_surface_t* PaintPiece(const layout::Piece& piece, const Painter& painter) {
    // RGB24 has no transparency, so a piece copied to the sheet replaces whatever lay under it.
    // The caller owns the surface returned.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, piece.w, piece.h);
    cairo_t* cr = cairo_create(s);
    painter(cr, s);
    cairo_destroy(cr);
    // Finishes any pending drawing, because SeamMismatches reads the pixels directly from memory.
    cairo_surface_flush(s);
    return s;
}

// Pixels of a seam that the two pieces paint differently.
int SeamMismatches(const layout::Piece& a, cairo_surface_t* sa, const layout::Piece& b, cairo_surface_t* sb) {
    int bad = 0;
    // The loops cover the shared rectangle in sheet coordinates, and each piece's origin is
    // subtracted to index its own surface. A piece at x 100 that is 20 wide and one at x 119 share
    // column 119 only; pieces that do not meet give 0.
    for (int y = std::max(a.y, b.y); y < std::min(a.y + a.h, b.y + b.h); ++y)
        for (int x = std::max(a.x, b.x); x < std::min(a.x + a.w, b.x + b.w); ++x) {
            paint::Rgb p = paint::Unpack(*paint::Pixel(sa, x - a.x, y - a.y));
            paint::Rgb q = paint::Unpack(*paint::Pixel(sb, x - b.x, y - b.y));
            // The three channel differences are added up and a sum of 6 still passes: 2, 2 and 2
            // is accepted, 3, 2 and 2 is counted.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6) ++bad;
        }
    return bad;
}

// The information window copies its pictures with black as the transparent colour, so
// they must hold no pure black: the help pictures and the icons' normal looks.
int KeyedBlackPixels(cairo_surface_t* sheet) {
    int bad = 0;
    for (const auto& p : layout::Pieces()) {
        std::string name = p.name;
        // rfind with position 0 tests for a prefix. "icon.open.normal" is keyed and
        // "icon.open.hover" is not.
        bool keyed = name.rfind("picture.", 0) == 0 || (name.rfind("icon.", 0) == 0 && name.find(".normal") != std::string::npos);
        if (!keyed) continue;
        int here = 0;
        // The mask ignores the unused top byte of an RGB24 pixel. Only exact black counts, so a
        // colour of 0x000001 passes.
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) here += (*paint::Pixel(sheet, x, y) & 0xffffff) == 0;
        if (here) std::fprintf(stderr, "%s: %d black pixels would show through\n", p.name, here);
        bad += here;
    }
    return bad;
}

cairo_surface_t* PaintSheet() {
    auto all = Painters();
    std::map<std::string, cairo_surface_t*> painted;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sprite::SheetWidth, sprite::SheetHeight);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    int faults = 0;
    for (const auto& piece : layout::Pieces()) {
        // The art of the enclosing piece already contains these places.
        if (piece.inside) continue;
        auto it = all.find(piece.name);
        if (it == all.end()) {
            std::fprintf(stderr, "no painter for %s\n", piece.name);
            // Faults are counted rather than ending the loop, so one run can report several of
            // them.
            ++faults;
            continue;
        }
        cairo_surface_t* s = PaintPiece(piece, it->second);
        // The separate surface is kept for the seam check, because on the sheet the later piece
        // has already covered the earlier one's pixels.
        painted[piece.name] = s;
        // Where pieces overlap, the one later in the layout's table wins.
        cairo_set_source_surface(cr, s, piece.x, piece.y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    for (const auto& seam : layout::Seams()) {
        if (!seam.samePixels) continue;
        // The two pieces are compared as painted on their own, not as they ended up on the sheet.
        int bad = SeamMismatches(layout::Find(seam.a), painted[seam.a], layout::Find(seam.b), painted[seam.b]);
        if (bad) {
            std::fprintf(stderr, "seam %s / %s: %d pixels differ\n", seam.a, seam.b, bad);
            ++faults;
        }
    }
    // The surfaces can go only now, after the last seam has been compared.
    for (auto& [name, s] : painted) cairo_surface_destroy(s);
    cairo_surface_flush(sheet);
    // This check needs the finished sheet, as it also reads pieces painted as part of another,
    // such as "picture.rules". However many pixels it finds, it adds one fault.
    if (KeyedBlackPixels(sheet)) ++faults;
    if (faults) {
        std::fprintf(stderr, "%d faults in the sheet\n", faults);
        // Main writes its files only after this function returns, so a faulty sheet never replaces
        // an existing one.
        std::exit(1);
    }
    cairo_surface_flush(sheet);
    return sheet;
}

cairo_surface_t* PaintCursor() {
    // Unlike the sheet, the cursor needs an alpha channel; a new ARGB32 surface starts fully
    // transparent, so whatever is not painted stays clear.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art::CursorSize, art::CursorSize);
    cairo_t* cr = cairo_create(s);
    art::Cursor(cr);
    cairo_destroy(cr);
    return s;
}

bool Write(cairo_surface_t* s, const std::string& path) {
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
    // The layout is checked before painting because later steps index pixels straight from these
    // rectangles, and one that left the sheet would lead to reads outside its memory.
    if (int faults = layout::Check()) {
        std::fprintf(stderr, "%d faults in the layout\n", faults);
        return 1;
    }
    cairo_surface_t* sheet = PaintSheet();
    // The bottom-right corner's parts overlap on the sheet but land a row apart on the
    // window, so one row of that corner may show its neighbour's pixels.
    int frameFaults = mockup::FrameDifferences(sheet);
    std::printf("frame: %d pixels differ from the square they were cut from\n", frameFaults);
    // Exactly 30 differing pixels still pass; with 31 the program stops before either file is
    // written.
    if (frameFaults > 30) return 1;
    cairo_surface_t* cursor = PaintCursor();
    // If the sheet cannot be written, the cursor is not tried, and the mockups need both to have
    // succeeded.
    bool ok = Write(sheet, argv[1]) && Write(cursor, argv[2]);
    if (ok && argc > 3) ok = mockup::WriteAll(sheet, cursor, argv[3]);
    cairo_surface_destroy(cursor);
    cairo_surface_destroy(sheet);
    return ok ? 0 : 1;
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
