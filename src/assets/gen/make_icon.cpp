// Paints the program's icon: a small wooden board in a gold frame with an X and an O on it.
//
//   make_icon HICOLOR_DIR
//
// writes HICOLOR_DIR/NxN/apps/tumik.png for every size the desktop themes ask for and
// HICOLOR_DIR/scalable/apps/tumik.svg. Everything is drawn as vector shapes in a 256 unit
// square, so the SVG is the same picture as the PNGs.
#include "art_pictures.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tumik {

namespace {

constexpr double Units = 256;
constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, paint::Rgb from, paint::Rgb to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, from.r / 255, from.g / 255, from.b / 255);
    cairo_pattern_add_color_stop_rgb(p, 1, to.r / 255, to.g / 255, to.b / 255);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// `pixels` is the size the picture lands at: thin lines are kept at least a pixel wide.
void PaintIcon(cairo_t* cr, double pixels) {
    const double unit = pixels / Units;
    cairo_scale(cr, unit, unit);
    const auto atLeastAPixel = [unit](double width) { return std::max(width, 1.0 / unit); };

    // The frame: gold lit from the top left, with a dark rim drawn inside its edge, so the
    // corners stay clear even where the rim is widened to a whole pixel.
    RoundedRect(cr, 8, 8, 240, 240, 36);
    FillLinear(cr, 8, 8, 248, 248, {240, 205, 120}, {150, 100, 36});
    cairo_save(cr);
    RoundedRect(cr, 8, 8, 240, 240, 36);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 2 * atLeastAPixel(6));
    paint::Set(cr, art::OutlineColour);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The board: warm maple, darker toward the bottom right.
    RoundedRect(cr, 34, 34, 188, 188, 14);
    FillLinear(cr, 34, 34, 222, 222, {236, 200, 140}, {196, 148, 84});

    // A three by three patch of the grid.
    cairo_set_line_width(cr, atLeastAPixel(5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    paint::Set(cr, {110, 70, 34}, 0.85);
    for (double line : {96.7, 159.3}) {
        cairo_move_to(cr, line, 44);
        cairo_line_to(cr, line, 212);
        cairo_move_to(cr, 44, line);
        cairo_line_to(cr, 212, line);
    }
    cairo_stroke(cr);

    // X in the top-left cell, O in the bottom-right: one move each.
    art::Cross(cr, 66, 66, 17, 15, {20, 150, 20});
    art::Nought(cr, 190, 190, 21, 14, {50, 60, 210});
    // The middle cell holds the next X, a little larger, so the picture reads at 16 px.
    art::Cross(cr, 128, 128, 20, 17, {20, 150, 20});
}

bool WritePng(int size, const std::filesystem::path& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    PaintIcon(cr, size);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool WriteSvg(const std::filesystem::path& path) {
    cairo_surface_t* s = cairo_svg_surface_create(path.c_str(), Units, Units);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);   // icon themes size by pixels
    cairo_t* cr = cairo_create(s);
    PaintIcon(cr, Units);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool WriteInto(const std::filesystem::path& folder, const std::string& sizeFolder, bool svg, int size) {
    const std::filesystem::path apps = folder / sizeFolder / "apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    const std::filesystem::path file = apps / (svg ? "tumik.svg" : "tumik.png");
    if (svg ? WriteSvg(file) : WritePng(size, file)) return true;
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return false;
}

}  // namespace

int Main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon HICOLOR_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool ok = true;
    for (int size : Sizes)
        ok = WriteInto(folder, std::to_string(size) + "x" + std::to_string(size), false, size) && ok;
    ok = WriteInto(folder, "scalable", true, 0) && ok;
    return ok ? 0 : 1;
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
