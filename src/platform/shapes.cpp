// Boxes, lines, ellipses and arcs with GDI's pixel rules: no anti-aliasing, boxes and
// ellipses inside their bounding box with the right and bottom edges excluded.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/pixels.h"
#include "platform/surface.h"

namespace {

int PenWidth(int width) { return std::max(width, 1); }

void Order(int& a, int& b) {
    if (b < a) std::swap(a, b);
}

// Bresenham from (x1, y1) towards (x2, y2), leaving out the end point.
void ThinLine(Surface& s, int x1, int y1, int x2, int y2, std::uint32_t colour) {
    if (x1 == x2 && y1 == y2) return;
    // The board's grid is all straight lines: those are plain runs of pixels.
    if (y1 == y2) return FillRect(s, std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1, colour);
    if (x1 == x2) return FillRect(s, x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2), colour);
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const std::uint32_t p = SwapRedBlue(colour);
    int err = dx + dy;
    cairo_surface_flush(s.Cairo());
    while (x1 != x2 || y1 != y2) {
        if (x1 >= 0 && y1 >= 0 && x1 < s.Width() && y1 < s.Height()) s.Row(y1)[x1] = p;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
    cairo_surface_mark_dirty(s.Cairo());
}

// Odd pens are centred on pixel centres, even ones on pixel corners.
double PenOffset(int width) { return width % 2 ? 0.5 : 0.0; }

// Narrows [lo, hi] to the x with low <= c * x + e <= high; false when nothing is left.
bool Narrow(double c, double e, double low, double high, double& lo, double& hi) {
    if (c == 0) return low <= e && e <= high;
    double x1 = (low - e) / c, x2 = (high - e) / c;
    if (c < 0) std::swap(x1, x2);
    lo = std::max(lo, x1), hi = std::min(hi, x2);
    return lo <= hi;
}

// A wide pen with round ends: the pixels whose centres lie within half the width of the
// segment. Each row visits only the few pixels around its part of the stroke.
void WideLine(Surface& s, int x1, int y1, int x2, int y2, int w, std::uint32_t colour) {
    const double o = PenOffset(w), ax = x1 + o, ay = y1 + o, bx = x2 + o, by = y2 + o, r = w / 2.0;
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy, length = std::sqrt(length2);
    auto inside = [&](double px, double py) {
        const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
        const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
        return ex * ex + ey * ey <= r * r;
    };
    // The row's stretch of the stroke: the end discs and the band between them.
    auto span = [&](double py, double& lo, double& hi) {
        lo = INFINITY, hi = -INFINITY;
        for (auto [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}})
            if (std::abs(py - cy) <= r) {
                const double h = std::sqrt(r * r - (py - cy) * (py - cy));
                lo = std::min(lo, cx - h), hi = std::max(hi, cx + h);
            }
        double blo = -INFINITY, bhi = INFINITY;
        if (Narrow(-dy, dx * (py - ay) + dy * ax, -r * length, r * length, blo, bhi) &&
            Narrow(dx, dy * (py - ay) - dx * ax, 0, length2, blo, bhi))
            lo = std::min(lo, blo), hi = std::max(hi, bhi);
        return lo <= hi;
    };
    const std::uint32_t p = SwapRedBlue(colour);
    const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
    const int bottom = std::min(s.Height(), static_cast<int>(std::ceil(std::max(ay, by) + r)) + 1);
    cairo_surface_flush(s.Cairo());
    for (int y = top; y < bottom; ++y) {
        double lo, hi;
        if (!span(y + 0.5, lo, hi)) continue;
        const int from = std::max(0, static_cast<int>(std::floor(lo)) - 1);
        const int to = std::min(s.Width(), static_cast<int>(std::ceil(hi)) + 1);
        std::uint32_t* row = s.Row(y);
        for (int x = from; x < to; ++x)
            if (inside(x + 0.5, y + 0.5)) row[x] = p;
    }
    cairo_surface_mark_dirty(s.Cairo());
}

// The pixels whose centres lie between two circles about (cx, cy) and pass the extra test,
// within the rows and columns of the given box. Only the band of each row is visited.
template <class Extra>
void PaintBand(Surface& s, double cx, double cy, double inner, double outer, double left, double top, double right,
               double bottom, std::uint32_t colour, Extra extra) {
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(top, cy - outer))));
    const int y1 = std::min(s.Height(), static_cast<int>(std::ceil(std::min(bottom, cy + outer))) + 1);
    const std::uint32_t p = SwapRedBlue(colour);
    cairo_surface_flush(s.Cairo());
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - cy, dy2 = dy * dy;
        if (dy2 > outer * outer) continue;
        const double reach = std::sqrt(outer * outer - dy2);
        const double hole = dy2 < inner * inner ? std::sqrt(inner * inner - dy2) : -1;
        const int x0 = std::max({0, static_cast<int>(std::floor(cx - reach - 1)), static_cast<int>(std::floor(left))});
        const int x1 = std::min({s.Width(), static_cast<int>(std::ceil(cx + reach + 1)), static_cast<int>(std::ceil(right)) + 1});
        const int skip0 = static_cast<int>(std::ceil(cx - hole + 1)), skip1 = static_cast<int>(std::floor(cx + hole - 1));
        std::uint32_t* row = s.Row(y);
        for (int x = x0; x < x1; ++x) {
            if (hole > 1 && x >= skip0 && x < skip1) x = skip1;
            const double dx = x + 0.5 - cx, d2 = dx * dx + dy2;
            if (d2 >= inner * inner && d2 <= outer * outer && extra(dx, dy)) row[x] = p;
        }
    }
    cairo_surface_mark_dirty(s.Cairo());
}

// A circle's outline as a ring of pixel centres, and its inside when filled.
void Ring(Surface& s, double cx, double cy, double radius, int w, bool fill, std::uint32_t fillColour,
          std::uint32_t colour) {
    const double inner = std::max(radius - w / 2.0, 0.0), outer = radius + w / 2.0;
    auto any = [](double, double) { return true; };
    if (fill) PaintBand(s, cx, cy, 0, radius, cx - radius, cy - radius, cx + radius, cy + radius, fillColour, any);
    PaintBand(s, cx, cy, inner, outer, cx - outer, cy - outer, cx + outer, cy + outer, colour, any);
}

// Part of a ring: the pixels of the pen band whose direction from the centre lies on the
// way from a1 counterclockwise (on screen) to a2. Angles are Cairo's, y pointing down.
void CircleArc(Surface& s, double cx, double cy, double radius, int w, double a1, double a2, bool whole,
               std::uint32_t colour) {
    if (whole) return Ring(s, cx, cy, radius, w, false, 0, colour);
    const double inner = std::max(radius - w / 2.0, 0.0), outer = radius + w / 2.0;
    auto turn = [](double a) { return a - 2 * M_PI * std::floor(a / (2 * M_PI)); };
    const double sweep = turn(a1 - a2);
    // Only the box around the swept part is searched: its ends and the compass points it passes.
    double left = cx, right = cx, top = cy, bottom = cy;
    auto cover = [&](double a, double r) {
        left = std::min(left, cx + r * std::cos(a)), right = std::max(right, cx + r * std::cos(a));
        top = std::min(top, cy + r * std::sin(a)), bottom = std::max(bottom, cy + r * std::sin(a));
    };
    for (double r : {inner, outer}) cover(a1, r), cover(a2, r);
    for (int k = 0; k < 4; ++k)
        if (turn(a1 - k * M_PI / 2) <= sweep) cover(k * M_PI / 2, outer);
    // On screen, counterclockwise from u is where the cross product with u is negative.
    const double u1x = std::cos(a1), u1y = std::sin(a1), u2x = std::cos(a2), u2y = std::sin(a2);
    auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
    PaintBand(s, cx, cy, inner, outer, left - 1, top - 1, right + 1, bottom + 1, colour, [&](double dx, double dy) {
        if (sweep <= M_PI) return cross(u1x, u1y, dx, dy) <= 0 && cross(dx, dy, u2x, u2y) <= 0;
        return !(cross(u2x, u2y, dx, dy) < 0 && cross(dx, dy, u1x, u1y) < 0);
    });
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
    const int w = PenWidth(s.DrawWidth);
    cairo_t* cr = s.Context();
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = (x2 - x1 - w) / 2.0, ry = (y2 - y1 - w) / 2.0;
    if (rx == ry && rx > 0) return Ring(s, cx, cy, rx, w, s.FillStyle == FillSolid, s.FillColor, s.ForeColor);
    if (rx <= 0 || ry <= 0) {
        // The pen is wider than the box: all of it is outline.
        EllipsePath(cr, cx, cy, (x2 - x1) / 2.0, (y2 - y1) / 2.0, 0, 0, true);
        SetSourceColour(cr, s.ForeColor);
        cairo_fill(cr);
        return;
    }
    EllipsePath(cr, cx, cy, rx, ry, 0, 0, true);
    if (s.FillStyle == FillSolid) {
        SetSourceColour(cr, s.FillColor);
        cairo_fill_preserve(cr);
    }
    SetSourceColour(cr, s.ForeColor);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

}  // namespace

void FillRect(Surface& s, int x1, int y1, int x2, int y2, std::uint32_t colour) {
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, s.Width()), y2 = std::min(y2, s.Height());
    if (x1 >= x2 || y1 >= y2) return;
    const std::uint32_t p = SwapRedBlue(colour);
    cairo_surface_flush(s.Cairo());
    for (int y = y1; y < y2; ++y) std::fill(s.Row(y) + x1, s.Row(y) + x2, p);
    cairo_surface_mark_dirty(s.Cairo());
}

void DrawBox(Surface& s, int x1, int y1, int x2, int y2) {
    Order(x1, x2), Order(y1, y2);
    const int w = PenWidth(s.DrawWidth);
    if (s.FillStyle == FillSolid) FillRect(s, x1 + w, y1 + w, x2 - w, y2 - w, s.FillColor);
    FillRect(s, x1, y1, x2, std::min(y1 + w, y2), s.ForeColor);
    FillRect(s, x1, std::max(y2 - w, y1), x2, y2, s.ForeColor);
    FillRect(s, x1, y1, std::min(x1 + w, x2), y2, s.ForeColor);
    FillRect(s, std::max(x2 - w, x1), y1, x2, y2, s.ForeColor);
}

void DrawLine(Surface& s, int x1, int y1, int x2, int y2) {
    const int w = PenWidth(s.DrawWidth);
    if (w == 1) return ThinLine(s, x1, y1, x2, y2, s.ForeColor);
    if (x1 == x2 && y1 == y2) return;
    // Wide pens end in round caps, as GDI's do.
    WideLine(s, x1, y1, x2, y2, w, s.ForeColor);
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
    if (rx == ry) return CircleArc(s, cx, cy, rx, w, a1, a2, whole, colour);
    cairo_t* cr = s.Context();
    EllipsePath(cr, cx, cy, rx, ry, a1, a2, whole);
    SetSourceColour(cr, colour);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}
