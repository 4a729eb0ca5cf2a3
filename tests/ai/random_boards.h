// Crowded random boards for the win-by-fours finder: stones of both colours dropped at
// random into a square of the board, never where they would make five, so that threes and
// fours abound and no five is on the board.
#pragma once

#include <cstdint>
#include <random>

#include "ai/fours.h"
#include "model/position.h"

namespace tumik {

namespace aitest {

// Whether a stone of side on the empty cell at (row, column), both from 0, would make five or
// more in a row.
inline bool MakesFiveAt(const ai::FoursCells& cells, int row, int column, int side) {
    constexpr int Steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    const auto at = [&](int r, int c) {
        return r >= 0 && r < Position::Size && c >= 0 && c < Position::Size && cells[r * Position::Size + c] == side;
    };
    for (const auto& step : Steps) {
        int run = 1;
        for (int k = 1; at(row + k * step[0], column + k * step[1]); ++k) ++run;
        for (int k = 1; at(row - k * step[0], column - k * step[1]); ++k) ++run;
        if (run >= 5) return true;
    }
    return false;
}

// Whether side has an empty cell that makes five.
inline bool HasFour(const ai::FoursCells& cells, int side) {
    for (int i = 0; i < Position::CellCount; ++i)
        if (cells[i] == 0 && MakesFiveAt(cells, i / Position::Size, i % Position::Size, side)) return true;
    return false;
}

// The square's side and how full it is, in percent, each drawn evenly from its range; the
// stones that do not fit in tries drops are left out.
struct CrowdedShape {
    int minSize, maxSize;
    int minFill, maxFill;
    int tries;
};

// X's stone first, then in turn. In three boards of four no stone either leaves its side a
// cell that makes five, so that every win has to be built from the threes.
inline ai::FoursCells CrowdedBoard(std::mt19937& rng, const CrowdedShape& shape) {
    constexpr int Size = Position::Size;
    const int size = shape.minSize + static_cast<int>(rng() % (shape.maxSize - shape.minSize + 1));
    const int top = static_cast<int>(rng() % (Size + 1 - size)), left = static_cast<int>(rng() % (Size + 1 - size));
    const int stones = size * size * (shape.minFill + static_cast<int>(rng() % (shape.maxFill - shape.minFill + 1))) / 100;
    const bool noFours = rng() % 4 != 0;
    ai::FoursCells cells{};
    int side = -1;
    for (int placed = 0, tries = 0; placed < stones && tries < shape.tries; ++tries) {
        const int r = top + static_cast<int>(rng() % size), c = left + static_cast<int>(rng() % size);
        if (cells[r * Size + c] != 0 || MakesFiveAt(cells, r, c, side)) continue;
        cells[r * Size + c] = static_cast<std::int8_t>(side);
        if (noFours && HasFour(cells, side)) {
            cells[r * Size + c] = 0;
            continue;
        }
        side = -side;
        ++placed;
    }
    return cells;
}

}  // namespace aitest

}  // namespace tumik
