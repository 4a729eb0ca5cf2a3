// Boxes, lines, ellipses and arcs to the pixel: no anti-aliasing, boxes and ellipses
// inside their bounding box with the right and bottom edges excluded.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/pixel_runs.h"
#include "platform/pixels.h"
#include "platform/surface.h"

namespace tumik {

namespace {

int PenWidth(int width) { return std::max(width, 1); }

// The pixels of a rectangle of the surface, row by row.
std::vector<std::uint32_t> SavePixels(const Surface& s, const Rect& r) {
    std::vector<std::uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y) pixels.insert(pixels.end(), s.Row(y) + r.left, s.Row(y) + r.right);
    return pixels;
}

// Puts back the saved pixels of r that lie inside part.
void PutPixels(Surface& s, const Rect& r, const std::vector<std::uint32_t>& pixels, const Rect& part) {
    const int width = r.right - r.left;
    for (int y = part.top; y < part.bottom; ++y)
        std::copy_n(pixels.begin() + (y - r.top) * width + (part.left - r.left), part.right - part.left,
                    s.Row(y) + part.left);
}

// A shape Cairo draws inside area. Cairo rasterises a shape a little differently under a
// clip of its own, so on a clipped surface the shape is drawn whole and every pixel of
// area outside the clip is put back as it was.
template <class Draw>
void DrawWithCairo(Surface& s, const Rect& area, Draw draw) {
    if (!DrawingReaches(s, area)) return;
    if (!s.clip) return draw(s.Context());
    const Rect r = Intersection(area, WholeOf(s));
    cairo_surface_flush(s.Cairo());
    const std::vector<std::uint32_t> before = SavePixels(s, r);
    draw(s.Context());
    cairo_surface_flush(s.Cairo());
    const std::vector<std::uint32_t> drawn = SavePixels(s, r);
    PutPixels(s, r, before, r);
    ForEachDrawable(s, r, [&](const Rect& part) { PutPixels(s, r, drawn, part); });
    cairo_surface_mark_dirty(s.Cairo());
}

void Order(int& a, int& b) {
    if (b < a) std::swap(a, b);
}

// Bresenham from (x1, y1) towards (x2, y2), leaving out the end point.
void ThinLine(Surface& s, int x1, int y1, int x2, int y2, std::uint32_t colour) {
    if (x1 == x2 && y1 == y2) return;
    // The board's grid is all straight lines: those are plain runs of pixels.
    if (y1 == y2) return FillRect(s, std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1, colour);
    if (x1 == x2) return FillRect(s, x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2), colour);
    if (!DrawingReaches(s, Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1}))
        return;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const std::uint32_t p = SwapRedBlue(colour);
    int err = dx + dy;
    cairo_surface_flush(s.Cairo());
    while (x1 != x2 || y1 != y2) {
        if (Drawable(s, x1, y1)) s.Row(y1)[x1] = p;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
    cairo_surface_mark_dirty(s.Cairo());
}

// A circle's outline inside the box (x1, y1)-(x1 + size, y1 + size), and its inside when filled.
void CircleInBox(Surface& s, int x1, int y1, int size, int w) {
    if (!DrawingReaches(s, Rect{x1 - 1, y1 - 1, x1 + size + 1, y1 + size + 1})) return;
    const double c = size / 2.0, radius = (size - w) / 2.0;
    if (s.fillStyle == FillSolid) PaintRuns(s, x1, y1, s.Shapes().Band(c, c, 0, radius), s.fillColor);
    PaintRuns(s, x1, y1, s.Shapes().Band(c, c, std::max(radius - w / 2.0, 0.0), radius + w / 2.0), s.foreColor);
}

// The path of the ellipse with centre (cx, cy) and radii rx, ry, from angle a1 going
// counterclockwise on screen to a2 (a full turn when a1 == a2).
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double a1, double a2, bool whole) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (whole) cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    else cairo_arc_negative(cr, 0, 0, 1, a1, a2);
    cairo_restore(cr);
}

// An ellipse inside the box x1..x2-1, y1..y2-1 with its outline of the given width inside too.
void EllipseInBox(Surface& s, int x1, int y1, int x2, int y2) {
    Order(x1, x2), Order(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const int w = PenWidth(s.drawWidth);
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = (x2 - x1 - w) / 2.0, ry = (y2 - y1 - w) / 2.0;
    if (rx == ry && rx > 0) return CircleInBox(s, x1, y1, x2 - x1, w);
    // Cairo's pixels stay within a pixel of the box.
    DrawWithCairo(s, Rect{x1 - 1, y1 - 1, x2 + 1, y2 + 1}, [&](cairo_t* cr) {
        if (rx <= 0 || ry <= 0) {
            // The pen is wider than the box: all of it is outline.
            EllipsePath(cr, cx, cy, (x2 - x1) / 2.0, (y2 - y1) / 2.0, 0, 0, true);
            SetSourceColour(cr, s.foreColor);
            cairo_fill(cr);
            return;
        }
        EllipsePath(cr, cx, cy, rx, ry, 0, 0, true);
        if (s.fillStyle == FillSolid) {
            SetSourceColour(cr, s.fillColor);
            cairo_fill_preserve(cr);
        }
        SetSourceColour(cr, s.foreColor);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    });
}

}  // namespace

void FillRect(Surface& s, int x1, int y1, int x2, int y2, std::uint32_t colour) {
    const Rect area{x1, y1, x2, y2};
    if (!DrawingReaches(s, area)) return;
    const std::uint32_t p = SwapRedBlue(colour);
    cairo_surface_flush(s.Cairo());
    ForEachDrawable(s, area, [&](const Rect& r) {
        for (int y = r.top; y < r.bottom; ++y) std::fill(s.Row(y) + r.left, s.Row(y) + r.right, p);
    });
    cairo_surface_mark_dirty(s.Cairo());
}

void DrawBox(Surface& s, int x1, int y1, int x2, int y2) {
    Order(x1, x2), Order(y1, y2);
    const int w = PenWidth(s.drawWidth);
    if (s.fillStyle == FillSolid) FillRect(s, x1 + w, y1 + w, x2 - w, y2 - w, s.fillColor);
    FillRect(s, x1, y1, x2, std::min(y1 + w, y2), s.foreColor);
    FillRect(s, x1, std::max(y2 - w, y1), x2, y2, s.foreColor);
    FillRect(s, x1, y1, std::min(x1 + w, x2), y2, s.foreColor);
    FillRect(s, std::max(x2 - w, x1), y1, x2, y2, s.foreColor);
}

void DrawLine(Surface& s, int x1, int y1, int x2, int y2) {
    const int w = PenWidth(s.drawWidth);
    if (w == 1) return ThinLine(s, x1, y1, x2, y2, s.foreColor);
    if (x1 == x2 && y1 == y2) return;
    // The round ends reach half the pen beyond the end points.
    const int reach = w / 2 + 2;
    if (!DrawingReaches(s, Rect{std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                                std::max(y1, y2) + reach}))
        return;
    PaintRuns(s, x1, y1, s.Shapes().WideLine(x2 - x1, y2 - y1, w), s.foreColor);
}

void DrawCircle(Surface& s, int cx, int cy, int r) { EllipseInBox(s, cx - r, cy - r, cx + r + 1, cy + r + 1); }

void DrawEllipse(Surface& s, int x1, int y1, int x2, int y2) { EllipseInBox(s, x1, y1, x2, y2); }

void DrawArcPen(Surface& s, int penWidth, std::uint32_t colour, int left, int top, int right, int bottom,
                int xStart, int yStart, int xEnd, int yEnd) {
    Order(left, right), Order(top, bottom);
    if (left == right || top == bottom) return;
    const int w = PenWidth(penWidth);
    // The pen is centred on the ellipse through the outermost pixel centres of the box.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = std::max((right - left - 1) / 2.0, 0.5), ry = std::max((bottom - top - 1) / 2.0, 0.5);
    auto angle = [&](int x, int y) { return std::atan2((y + 0.5 - cy) / ry, (x + 0.5 - cx) / rx); };
    const double a1 = angle(xStart, yStart), a2 = angle(xEnd, yEnd);
    const bool whole = (xStart == xEnd && yStart == yEnd) || a1 == a2;
    // The pen reaches half its width beyond the box.
    const int reach = w / 2 + 2;
    const Rect area{left - reach, top - reach, right + reach, bottom + reach};
    if (rx == ry) {
        if (!DrawingReaches(s, area)) return;
        const double c = (right - left) / 2.0, inner = std::max(rx - w / 2.0, 0.0), outer = rx + w / 2.0;
        if (whole) return PaintRuns(s, left, top, s.Shapes().Band(c, c, inner, outer), colour);
        return PaintRuns(s, left, top, ArcBandRuns(c, c, inner, outer, a1, a2), colour);
    }
    DrawWithCairo(s, area, [&](cairo_t* cr) {
        EllipsePath(cr, cx, cy, rx, ry, a1, a2, whole);
        SetSourceColour(cr, colour);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    });
}

}  // namespace tumik
