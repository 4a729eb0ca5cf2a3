#include "model/position.h"

void c_Position::Clear() {
    cells_.fill(0);
    Turn = 0;
    MarkCount = 0;
}

bool c_Position::CanTurn(const c_Turn& T) const {
    return OnBoard(T) && Field(T) == 0;
}

void c_Position::MakeFrom(const c_Position& pos, const c_Turn& Turn) {
    if (&pos != this) cells_ = pos.cells_;
    Field(Turn) = pos.Turn == 0 ? -1 : 1;
    this->Turn = static_cast<std::uint8_t>(1 - pos.Turn);
    MarkCount = static_cast<std::int16_t>(pos.MarkCount + 1);
}

// True when cell starts a run of five equal cells in direction (dx, dy). The caller
// has checked that the four cells ahead are on the board.
bool c_Position::RunFrom(const c_Turn& cell, int dx, int dy) const {
    const std::int16_t v = Field(cell);
    const c_Turn before{cell.x - dx, cell.y - dy};
    if (OnBoard(before) && Field(before) == v) return false;
    for (int k = 1; k <= 4; ++k)
        if (Field(c_Turn{cell.x + k * dx, cell.y + k * dy}) != v) return false;
    return true;
}

bool c_Position::CheckHorStr(const c_Turn& cell) const { return cell.x <= 11 && RunFrom(cell, 1, 0); }
bool c_Position::CheckVerStr(const c_Turn& cell) const { return cell.y <= 11 && RunFrom(cell, 0, 1); }
bool c_Position::CheckSEStr(const c_Turn& cell) const { return cell.y <= 11 && cell.x <= 11 && RunFrom(cell, 1, 1); }
bool c_Position::CheckSWStr(const c_Turn& cell) const { return cell.y <= 11 && cell.x >= 5 && RunFrom(cell, -1, 1); }

EndResult c_Position::CheckEnd() const {
    EndResult result;
    for (int y = 1; y <= Size; ++y) {
        for (int x = 1; x <= Size; ++x) {
            const c_Turn cell{x, y};
            const std::int16_t v = Field(cell);
            if (v == 0) continue;
            result.line.start = cell;
            LineDirection& direction = result.line.direction;
            if (CheckHorStr(cell)) direction = LineDirection::Horizontal;
            else if (CheckVerStr(cell)) direction = LineDirection::Vertical;
            else if (CheckSWStr(cell)) direction = LineDirection::DownLeft;
            else if (CheckSEStr(cell)) direction = LineDirection::DownRight;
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
