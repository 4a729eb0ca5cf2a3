// Board set-ups shared by the tests.
#pragma once

#include <vector>

#include "model/position.h"

namespace tumik {

namespace boards {

// A straight run of count marks v from a cell in direction (dx, dy).
struct Run {
    Cell from;
    int dx, dy, count, v;
};

inline void Place(Position& pos, const std::vector<Run>& runs) {
    for (const Run& r : runs)
        for (int k = 0; k < r.count; ++k) {
            std::int16_t& cell = pos.Field({r.from.x + k * r.dx, r.from.y + k * r.dy});
            if (cell == 0) ++pos.markCount;
            cell = static_cast<std::int16_t>(r.v);
        }
}

// A full board without any five: columns go in pairs and the pairs alternate along rows
// and columns, so no line holds more than two equal marks in a row. 113 X, 112 O.
inline int DrawMark(const Cell& cell) { return ((cell.x - 1) / 2 + (cell.y - 1)) % 2 == 0 ? -1 : 1; }

// The cells of the drawn board in an order X, O, X, O... that fills it completely.
inline std::vector<Cell> DrawGameMoves() {
    std::vector<Cell> xs, os, moves;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x)
            (DrawMark({x, y}) < 0 ? xs : os).push_back(Cell{x, y});
    for (size_t i = 0; i < xs.size(); ++i) {
        moves.push_back(xs[i]);
        if (i < os.size()) moves.push_back(os[i]);
    }
    return moves;
}

}  // namespace boards

}  // namespace tumik
