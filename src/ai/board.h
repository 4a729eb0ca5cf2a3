// The board as the search sees it: cells by Cell::Index, the stones of every line as bit
// masks and the line-code counts of both colours, all kept up to date move by move.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>

#include "model/position.h"

namespace tumik {

namespace ai {

constexpr int Cells = Position::CellCount;
constexpr int Directions = 4;   // horizontal, vertical, south-east, south-west
constexpr int LineCount = 15 + 15 + 29 + 29;

// The cell itself, then its eight neighbours in reading order, as (dx, dy); steps i and
// 9 - i point in opposite directions.
inline constexpr std::int8_t NeighbourSteps[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                              {1, 0}, {-1, 1},  {0, 1},  {1, 1}};

struct Line {
    std::int16_t start, step, length;
};

// Fixed geometry, filled once.
struct Geometry {
    std::array<Line, LineCount> lines;
    std::array<std::array<std::uint8_t, Cells>, Directions> lineOf;   // line through a cell
    std::array<std::array<std::uint8_t, Cells>, Directions> posOf;    // the cell's place on it
    std::array<std::array<std::int16_t, 9>, Cells> neighbour;         // by offset 0..8, -1 off the board
    std::array<std::uint8_t, Cells> spiral;                           // fallback scan order
    std::array<std::uint8_t, Cells> spiralRank;                       // a cell's place in it
    std::array<std::array<std::uint8_t, 32>, Cells> reach;            // cells 1..4 steps away on its lines
    std::array<std::uint8_t, Cells> reachCount;
    // Empty places 1..4 away on a line, by the nine places around a cell (bit 4 the cell).
    std::array<std::uint8_t, 512> freeInWindow;
};
const Geometry& Geo();

// Runs per line code, [0] X, [1] O.
struct CodeCounts {
    std::int16_t n[2][10];
};

struct Board {
    std::array<std::int8_t, Cells> cells;         // -1 X, +1 O, 0 empty
    std::uint8_t turn;                            // 0 X to move, 1 O to move
    std::int16_t markCount;                       // occupied cells
    CodeCounts counts;
    std::uint16_t stones[2][LineCount];           // [0] X, [1] O; bit p: place p of the line
    std::array<std::int8_t, Cells> free;          // FreeCells of every cell, in spiral order
};

// The codes of recently counted lines by their stones: siblings in the search share most
// lines. What it holds changes how fast a count comes, never the count.
class LineCache {
public:
    LineCache();

    struct Entry {
        std::uint64_t key;   // 0 for an unused entry
        CodeCounts codes;
    };
    static constexpr int Bits = 14;

private:
    friend void CountsAfter(LineCache& lines, const Board& parent, int cell, CodeCounts& counts);
    std::unique_ptr<Entry[]> entries_;   // 786 KB, too much for a stack
};

// The cells of position by Cell::Index: -1 X, +1 O, 0 empty.
std::array<std::int8_t, Cells> CellsOf(const Position& position);
Board FromPosition(const Position& position);
// Empty cells within four steps along the lines through an empty cell; 0 when occupied.
int FreeCells(const Board& board, int cell);
// child becomes parent with the side to move's stone on cell.
void Play(LineCache& lines, Board& child, const Board& parent, int cell);
// The code counts after the side to move plays cell, without making the rest of the board.
void CountsAfter(LineCache& lines, const Board& parent, int cell, CodeCounts& counts);

}  // namespace ai

}  // namespace tumik
