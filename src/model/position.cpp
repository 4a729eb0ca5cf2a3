#include "model/position.h"

void c_Position::Clear() {
    cells_.fill(0);
    Turn = 0;
    MarkCount = 0;
}

bool c_Position::CanTurn(const c_Turn& T) const {
    return OnBoard(T.y, T.x) && Field(T.y, T.x) == 0;
}

void c_Position::MakeFrom(const c_Position& pos, const c_Turn& Turn) {
    if (&pos != this) cells_ = pos.cells_;
    Field(Turn.y, Turn.x) = pos.Turn == 0 ? -1 : 1;
    this->Turn = static_cast<std::uint8_t>(1 - pos.Turn);
    MarkCount = static_cast<std::int16_t>(pos.MarkCount + 1);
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

EndResult c_Position::CheckEnd() const {
    EndResult result;
    for (int y = 1; y <= Size; ++y) {
        for (int x = 1; x <= Size; ++x) {
            const std::int16_t v = Field(y, x);
            if (v == 0) continue;
            result.line.start = c_Turn{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            LineDirection& direction = result.line.direction;
            if (CheckHorStr(y, x)) direction = LineDirection::Horizontal;
            else if (CheckVerStr(y, x)) direction = LineDirection::Vertical;
            else if (CheckSWStr(y, x)) direction = LineDirection::DownLeft;
            else if (CheckSEStr(y, x)) direction = LineDirection::DownRight;
            if (direction != LineDirection::None) {
                // X marks are -1 and so is 2 * Turn - 1 when X is to move: +1 is the side to move's five.
                result.code = (2 * Turn - 1) * v < 0 ? EndCode::LastMoverFive : EndCode::ToMoveFive;
                return result;
            }
        }
    }
    if (MarkCount == CellCount) result.code = EndCode::Draw;
    return result;
}
