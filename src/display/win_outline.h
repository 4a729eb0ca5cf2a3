// The outline around a diagonal five: two caps round the end cells and two long arcs
// along its sides, drawn counterclockwise and meeting end to end.
#pragma once

#include <array>
#include <cstdint>

namespace tumik {

struct ArcPoint {
    std::int16_t x = 0, y = 0;
};

// One arc for DrawArc: its ellipse's bounding box and the rays it runs between.
struct OutlineArc {
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    ArcPoint start, end;
};

// The four arcs, in drawing order, for a five whose first cell centre is (cx, cy);
// direction 3 runs down to the right, 2 down to the left.
std::array<OutlineArc, 4> DiagonalOutline(int cx, int cy, int direction);

}  // namespace tumik
