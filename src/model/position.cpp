#include "model/position.h"

std::int16_t WinStartY = 0;
std::int16_t WinStartX = 0;
std::int32_t WinDirection = 0;

void c_Position::Clear() {
    cells_.fill(0);
    Turn = 0;
    Bused = 0;
}

bool c_Position::CanTurn(const c_Turn& T) const {
    return OnBoard(T.y, T.x) && Field(T.y, T.x) == 0;
}

void c_Position::MakeFrom(const c_Position& pos, const c_Turn& Turn) {
    if (&pos != this) cells_ = pos.cells_;
    Field(Turn.y, Turn.x) = pos.Turn == 0 ? -1 : 1;
    this->Turn = static_cast<std::uint8_t>(1 - pos.Turn);
    Bused = static_cast<std::int16_t>(pos.Bused + 1);
}

// True when (y, x) starts a run of five equal cells in direction (dy, dx). The caller
// has checked that the four cells ahead are on the board.
bool c_Position::RunFrom(int y, int x, int dy, int dx) const {
    const std::int16_t v = Field(y, x);
    const int by = y - dy, bx = x - dx;
    if (OnBoard(by, bx) && Field(by, bx) == v) return false;
    for (int k = 1; k <= 4; ++k)
        if (Field(y + k * dy, x + k * dx) != v) return false;
    return true;
}

bool c_Position::CheckHorStr(int y, int x) const { return x <= 11 && RunFrom(y, x, 0, 1); }
bool c_Position::CheckVerStr(int y, int x) const { return y <= 11 && RunFrom(y, x, 1, 0); }
bool c_Position::CheckSEStr(int y, int x) const { return y <= 11 && x <= 11 && RunFrom(y, x, 1, 1); }
bool c_Position::CheckSWStr(int y, int x) const { return y <= 11 && x >= 5 && RunFrom(y, x, 1, -1); }

std::int16_t c_Position::CheckEnd() const {
    for (int y = 1; y <= Size; ++y) {
        for (int x = 1; x <= Size; ++x) {
            const std::int16_t v = Field(y, x);
            if (v == 0) continue;
            WinStartY = static_cast<std::int16_t>(y);
            WinStartX = static_cast<std::int16_t>(x);
            int direction = -1;
            if (CheckHorStr(y, x)) direction = 1;
            else if (CheckVerStr(y, x)) direction = 0;
            else if (CheckSWStr(y, x)) direction = 2;
            else if (CheckSEStr(y, x)) direction = 3;
            if (direction >= 0) {
                WinDirection = direction;
                return static_cast<std::int16_t>((2 * Turn - 1) * v);
            }
        }
    }
    return Bused == CellCount ? 2 : 0;
}
