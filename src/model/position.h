// One state of the 15 x 15 board and the rules that act on it.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace tumik {

// One move or cell: column x and row y, both 1..15 on the board. Every function of the
// board takes its cells this way, so a column and a row cannot change places.
struct Cell {
    constexpr Cell() = default;
    constexpr Cell(int column, int row)
        : x(static_cast<std::int16_t>(column)), y(static_cast<std::int16_t>(row)) {}

    std::int16_t x = 0;
    std::int16_t y = 0;
};

inline bool operator==(const Cell& a, const Cell& b) { return a.x == b.x && a.y == b.y; }

// How a position stands, seen from its side to move.
enum class EndCode : std::int8_t {
    LastMoverFive = -1,   // the side that just moved has five
    Playing = 0,
    ToMoveFive = 1,       // the side to move has five
    Draw = 2,             // a full board without five
};

enum class LineDirection : std::int8_t { None = -1, Vertical = 0, Horizontal = 1, DownLeft = 2, DownRight = 3 };

// Where the end test stopped: the first cell of the five and its direction; without a
// five, the last mark it looked at (the bottom-right corner of a full board) and None.
struct WinningLine {
    Cell start;   // (0, 0) on an empty board
    LineDirection direction = LineDirection::None;
};

struct EndResult {
    EndCode code = EndCode::Playing;
    WinningLine line;

    bool Over() const { return code != EndCode::Playing; }
    bool Five() const { return code == EndCode::LastMoverFive || code == EndCode::ToMoveFive; }
};

class Position {
public:
    static constexpr int Size = 15;
    static constexpr int CellCount = Size * Size;

    static bool OnBoard(const Cell& cell) {
        return cell.y >= 1 && cell.y <= Size && cell.x >= 1 && cell.x <= Size;
    }

    // Cell values: 0 empty, -1 X, +1 O.
    std::int16_t Field(const Cell& cell) const { return cells_[Index(cell)]; }
    std::int16_t& Field(const Cell& cell) { return cells_[Index(cell)]; }

    void Clear();
    bool CanTurn(const Cell& T) const;
    // Makes this object the position reached by playing Turn in pos; pos may be *this.
    void MakeFrom(const Position& pos, const Cell& Turn);

    // True when cell and the four cells after it across, down, down-right or down-left hold
    // the same value and the cell before it does not.
    bool CheckHorStr(const Cell& cell) const;
    bool CheckVerStr(const Cell& cell) const;
    bool CheckSEStr(const Cell& cell) const;
    bool CheckSWStr(const Cell& cell) const;
    // Scans the rows from the top, each from the left; of the fives starting at a cell,
    // horizontal comes first, then vertical, down-left and down-right.
    EndResult CheckEnd() const;

    std::int16_t markCount = 0;   // occupied cells
    std::uint8_t turn = 0;    // 0 X to move, 1 O to move

private:
    // The row index varies fastest.
    static int Index(const Cell& cell) {
        assert(OnBoard(cell));
        return (cell.x - 1) * Size + (cell.y - 1);
    }
    bool RunFrom(const Cell& cell, int dx, int dy) const;

    std::array<std::int16_t, CellCount> cells_{};
};

}  // namespace tumik
