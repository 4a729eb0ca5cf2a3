// One state of the 15 x 15 board and the rules that act on it.
#pragma once

#include <array>
#include <cstdint>

// One move or cell: column x and row y, both 1..15.
struct c_Turn {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

inline bool operator==(const c_Turn& a, const c_Turn& b) { return a.x == b.x && a.y == b.y; }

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
    // 0 play goes on, -1 the side that just moved has five, +1 the side to move has five,
    // 2 a full board without five. Sets WinStartY, WinStartX, WinDirection.
    std::int16_t CheckEnd() const;

    std::int16_t Bused = 0;   // occupied cells
    std::uint8_t Turn = 0;    // 0 X to move, 1 O to move

private:
    // The row index varies fastest.
    static int Index(int y, int x) { return (x - 1) * Size + (y - 1); }
    bool RunFrom(int y, int x, int dy, int dx) const;

    std::array<std::int16_t, CellCount> cells_{};
};

// Written by every CheckEnd, of any position.
extern std::int16_t WinStartY;
extern std::int16_t WinStartX;
extern std::int32_t WinDirection;   // 0 vertical, 1 horizontal, 2 down-left, 3 down-right
