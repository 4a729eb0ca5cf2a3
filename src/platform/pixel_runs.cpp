#include "platform/pixel_runs.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/pixels.h"

namespace tumik {

namespace {

template <class Key, class Build>
const PixelRuns& Cached(std::map<Key, PixelRuns>& store, const Key& key, Build build) {
    // Only a handful of shapes recur; an unusual drawing must not grow the store for ever.
    constexpr std::size_t MaxShapes = 1024;
    auto it = store.find(key);
    if (it != store.end()) return it->second;
    if (store.size() >= MaxShapes) store.clear();
    return store.emplace(key, build()).first->second;
}

void AddPixel(PixelRuns& runs, int x, int y) {
    if (!runs.empty() && runs.back().y == y && runs.back().x1 == x) ++runs.back().x1;
    else runs.push_back(PixelRun{y, x, x + 1});
}

// Narrows [lo, hi] to the x with low <= c * x + e <= high; false when nothing is left.
bool Narrow(double c, double e, double low, double high, double& lo, double& hi) {
    if (c == 0) return low <= e && e <= high;
    double x1 = (low - e) / c, x2 = (high - e) / c;
    if (c < 0) std::swap(x1, x2);
    lo = std::max(lo, x1), hi = std::min(hi, x2);
    return lo <= hi;
}

PixelRuns BuildWideLine(int x2, int y2, int w) {
    const double o = w % 2 ? 0.5 : 0.0, ax = o, ay = o, bx = x2 + o, by = y2 + o, r = w / 2.0;
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy, length = std::sqrt(length2);
    auto inside = [&](double px, double py) {
        const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
        const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
        return ex * ex + ey * ey <= r * r;
    };
    // The row's stretch of the stroke: the end discs and the band between them. Only the
    // pixels around it are tested.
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
    PixelRuns runs;
    const int top = static_cast<int>(std::floor(std::min(ay, by) - r));
    const int bottom = static_cast<int>(std::ceil(std::max(ay, by) + r)) + 1;
    for (int y = top; y < bottom; ++y) {
        double lo, hi;
        if (!span(y + 0.5, lo, hi)) continue;
        for (int x = static_cast<int>(std::floor(lo)) - 1; x <= static_cast<int>(std::ceil(hi)); ++x)
            if (inside(x + 0.5, y + 0.5)) AddPixel(runs, x, y);
    }
    return runs;
}

struct Box {
    double left = -INFINITY, top = -INFINITY, right = INFINITY, bottom = INFINITY;
};

// The band's pixels inside the box that also pass the extra test, row by row; each row
// visits only its stretch of the band, not the hole inside it.
template <class Extra>
PixelRuns BuildBand(double cx, double cy, double inner, double outer, Box box, Extra extra) {
    PixelRuns runs;
    const int y0 = static_cast<int>(std::floor(std::max(cy - outer, box.top)));
    const int y1 = static_cast<int>(std::ceil(std::min(cy + outer, box.bottom))) + 1;
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - cy, dy2 = dy * dy;
        if (dy2 > outer * outer) continue;
        const double reach = std::sqrt(outer * outer - dy2);
        const double hole = dy2 < inner * inner ? std::sqrt(inner * inner - dy2) : -1;
        const int x0 = static_cast<int>(std::floor(std::max(cx - reach - 1, box.left)));
        const int x1 = static_cast<int>(std::ceil(std::min(cx + reach + 1, box.right)));
        const int skip0 = static_cast<int>(std::ceil(cx - hole + 1)), skip1 = static_cast<int>(std::floor(cx + hole - 1));
        for (int x = x0; x < x1; ++x) {
            if (hole > 1 && x >= skip0 && x < skip1) x = skip1;
            const double dx = x + 0.5 - cx, d2 = dx * dx + dy2;
            if (d2 >= inner * inner && d2 <= outer * outer && extra(dx, dy)) AddPixel(runs, x, y);
        }
    }
    return runs;
}

}  // namespace

void PaintRuns(Surface& s, int ox, int oy, const PixelRuns& runs, std::uint32_t colour) {
    const std::uint32_t p = SwapRedBlue(colour);
    cairo_surface_flush(s.Cairo());
    for (const PixelRun& r : runs) {
        const int y = oy + r.y;
        ForEachDrawable(s, Rect{ox + r.x0, y, ox + r.x1, y + 1},
                        [&](const Rect& part) { std::fill(s.Row(y) + part.left, s.Row(y) + part.right, p); });
    }
    cairo_surface_mark_dirty(s.Cairo());
}

const PixelRuns& ShapeRuns::WideLine(int dx, int dy, int w) {
    return Cached(wideLines_, std::make_tuple(dx, dy, w), [&] { return BuildWideLine(dx, dy, w); });
}

const PixelRuns& ShapeRuns::Band(double cx, double cy, double inner, double outer) {
    return Cached(bands_, std::make_tuple(cx, cy, inner, outer),
                  [&] { return BuildBand(cx, cy, inner, outer, Box{}, [](double, double) { return true; }); });
}

PixelRuns ArcBandRuns(double cx, double cy, double inner, double outer, double a1, double a2) {
    auto turn = [](double a) { return a - 2 * M_PI * std::floor(a / (2 * M_PI)); };
    const double sweep = turn(a1 - a2);
    // Only the box around the swept part is searched: its ends and the compass points it passes.
    Box box{cx, cy, cx, cy};
    auto cover = [&](double a, double r) {
        box.left = std::min(box.left, cx + r * std::cos(a) - 1), box.right = std::max(box.right, cx + r * std::cos(a) + 1);
        box.top = std::min(box.top, cy + r * std::sin(a) - 1), box.bottom = std::max(box.bottom, cy + r * std::sin(a) + 1);
    };
    for (double r : {inner, outer}) cover(a1, r), cover(a2, r);
    for (int k = 0; k < 4; ++k)
        if (turn(a1 - k * M_PI / 2) <= sweep) cover(k * M_PI / 2, outer);
    // On screen, counterclockwise from u is where the cross product with u is negative.
    const double u1x = std::cos(a1), u1y = std::sin(a1), u2x = std::cos(a2), u2y = std::sin(a2);
    auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
    return BuildBand(cx, cy, inner, outer, box, [&](double dx, double dy) {
        if (sweep <= M_PI) return cross(u1x, u1y, dx, dy) <= 0 && cross(dx, dy, u2x, u2y) <= 0;
        return !(cross(u2x, u2y, dx, dy) < 0 && cross(dx, dy, u1x, u1y) < 0);
    });
}

}  // namespace tumik
