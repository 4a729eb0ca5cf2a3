// Aliased shapes as runs of pixels, built once per shape and size for the surface they are
// drawn on and then only filled: a frame draws the same marks over and over at different
// places. Every run covers the pixels whose centres lie inside the shape; coordinates are
// relative to an origin that the caller picks on whole pixels, so the same runs serve every
// place.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/surface.h"

namespace tumik {

struct PixelRun {
    int y, x0, x1;   // row y, pixels x0..x1-1
};
using PixelRuns = std::vector<PixelRun>;

// Fills the runs in one colour with the origin at (ox, oy), clipped to the surface.
void PaintRuns(Surface& s, int ox, int oy, const PixelRuns& runs, std::uint32_t colour);

// The runs of the shapes drawn on one surface, each built on its first use there.
class ShapeRuns {
public:
    // A pen of width w with round ends from the origin to (dx, dy). Odd pens run through
    // pixel centres, even ones along pixel corners.
    const PixelRuns& WideLine(int dx, int dy, int w);
    // The band between two circles about (cx, cy): inner <= distance <= outer.
    const PixelRuns& Band(double cx, double cy, double inner, double outer);

private:
    std::map<std::tuple<int, int, int>, PixelRuns> wideLines_;
    std::map<std::tuple<double, double, double, double>, PixelRuns> bands_;
};

// The part of that band on the way from angle a1 counterclockwise on screen to a2
// (Cairo's angles, y pointing down).
PixelRuns ArcBandRuns(double cx, double cy, double inner, double outer, double a1, double a2);

}  // namespace tumik
