// The outline around a diagonal five: two caps round the end cells and two long arcs
// along its sides, drawn counterclockwise and meeting end to end.
#pragma once

#include <array>
#include <cstdint>

struct ArcPoint {
    std::int16_t x = 0, y = 0;
};

// One arc for DrawArc: its ellipse's bounding box and the rays it runs between.
struct OutlineArc {
    std::int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    ArcPoint Start, End;
};

// The four arcs, in drawing order, for a five whose first cell centre is (cx, cy);
// direction 3 runs down to the right, 2 down to the left.
std::array<OutlineArc, 4> DiagonalOutline(int cx, int cy, int direction);
