// One state of the 15 x 15 board and the rules that act on it.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumik {

// One move or cell: column x and row y, both 1..15 on the board. Every function of the
// board takes its cells this way, so a column and a row cannot change places. "No cell"
// is an empty std::optional<Cell>.
struct Cell {
    constexpr Cell() = default;
    constexpr Cell(int column, int row)
        : x(static_cast<std::int16_t>(column)), y(static_cast<std::int16_t>(row)) {}

    // The one order cells are counted in, everywhere: reading order, a1 = 0, b1 = 1, ...,
    // a2 = 15, ..., o15 = 224. Only for a cell on the board.
    constexpr int Index() const;
    static constexpr Cell At(int index);

    // "h8": the column letter a..o and the row number, as the moves list shows a move.
    std::string Name() const;
    // The cell a name gives: a letter a..o and a row 1..15 without leading zeros; nothing
    // for any other text.
    static std::optional<Cell> Parse(std::string_view name);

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
    std::optional<Cell> start;   // none on an empty board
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

    static constexpr bool OnBoard(const Cell& cell) {
        return cell.y >= 1 && cell.y <= Size && cell.x >= 1 && cell.x <= Size;
    }

    // Cell values: 0 empty, -1 X, +1 O.
    std::int16_t Field(const Cell& cell) const { return cells_[cell.Index()]; }
    std::int16_t& Field(const Cell& cell) { return cells_[cell.Index()]; }

    void Clear();
    bool CanTurn(const Cell& cell) const;
    // Makes this object the position reached by playing cell in pos; pos may be *this.
    void MakeFrom(const Position& pos, const Cell& cell);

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
    // The cell value the side to move plays: -1 X, +1 O.
    std::int16_t MarkToMove() const { return turn == 0 ? -1 : 1; }

private:
    bool RunFrom(const Cell& cell, int dx, int dy) const;

    std::array<std::int16_t, CellCount> cells_{};   // by Cell::Index
};

constexpr int Cell::Index() const {
    assert(Position::OnBoard(*this));
    return (y - 1) * Position::Size + (x - 1);
}

constexpr Cell Cell::At(int index) {
    assert(index >= 0 && index < Position::CellCount);
    return Cell{index % Position::Size + 1, index / Position::Size + 1};
}

}  // namespace tumik
