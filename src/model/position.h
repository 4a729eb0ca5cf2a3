// One state of the 15 x 15 board and the rules that act on it.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

// One move or cell: column x and row y, both 1..15.
struct c_Turn {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

inline bool operator==(const c_Turn& a, const c_Turn& b) { return a.x == b.x && a.y == b.y; }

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
    c_Turn start;   // (0, 0) on an empty board
    LineDirection direction = LineDirection::None;
};

struct EndResult {
    EndCode code = EndCode::Playing;
    WinningLine line;

    bool Over() const { return code != EndCode::Playing; }
    bool Five() const { return code == EndCode::LastMoverFive || code == EndCode::ToMoveFive; }
};

class c_Position {
public:
    static constexpr int Size = 15;
    static constexpr int CellCount = Size * Size;

    static bool OnBoard(int y, int x) { return y >= 1 && y <= Size && x >= 1 && x <= Size; }

    // Cell values: 0 empty, -1 X, +1 O. Row first; both 1..15.
    std::int16_t Field(int y, int x) const { return cells_[Index(y, x)]; }
    std::int16_t& Field(int y, int x) { return cells_[Index(y, x)]; }

    void Clear();
    bool CanTurn(const c_Turn& T) const;
    // Makes this object the position reached by playing Turn in pos; pos may be *this.
    void MakeFrom(const c_Position& pos, const c_Turn& Turn);

    bool CheckHorStr(int y, int x) const;
    bool CheckVerStr(int y, int x) const;
    bool CheckSEStr(int y, int x) const;
    bool CheckSWStr(int y, int x) const;
    // Scans the rows from the top, each from the left; of the fives starting at a cell,
    // horizontal comes first, then vertical, down-left and down-right.
    EndResult CheckEnd() const;

    std::int16_t MarkCount = 0;   // occupied cells
    std::uint8_t Turn = 0;    // 0 X to move, 1 O to move

private:
    // The row index varies fastest.
    static int Index(int y, int x) {
        assert(OnBoard(y, x));
        return (x - 1) * Size + (y - 1);
    }
    bool RunFrom(int y, int x, int dy, int dx) const;

    std::array<std::int16_t, CellCount> cells_{};
};
