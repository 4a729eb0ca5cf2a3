#include "model/position.h"

namespace tumik {

std::string Cell::Name() const {
    assert(Position::OnBoard(*this));
    return static_cast<char>('a' + x - 1) + std::to_string(y);
}

std::optional<Cell> Cell::Parse(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] < 'a' || name[0] >= 'a' + Position::Size || name[1] < '1' ||
        name[1] > '9')
        return std::nullopt;
    int row = name[1] - '0';
    if (name.size() == 3) {
        if (name[2] < '0' || name[2] > '9') return std::nullopt;
        row = row * 10 + (name[2] - '0');
    }
    if (row > Position::Size) return std::nullopt;
    return Cell{name[0] - 'a' + 1, row};
}

void Position::Clear() {
    cells_.fill(0);
    turn = 0;
    markCount = 0;
}

bool Position::CanTurn(const Cell& cell) const {
    return OnBoard(cell) && Field(cell) == 0;
}

void Position::MakeFrom(const Position& pos, const Cell& cell) {
    if (&pos != this) cells_ = pos.cells_;
    Field(cell) = pos.MarkToMove();
    this->turn = static_cast<std::uint8_t>(1 - pos.turn);
    markCount = static_cast<std::int16_t>(pos.markCount + 1);
}

// True when cell starts a run of five equal cells in direction (dx, dy). The caller
// has checked that the four cells ahead are on the board.
bool Position::RunFrom(const Cell& cell, int dx, int dy) const {
    const std::int16_t v = Field(cell);
    const Cell before{cell.x - dx, cell.y - dy};
    if (OnBoard(before) && Field(before) == v) return false;
    for (int k = 1; k <= 4; ++k)
        if (Field(Cell{cell.x + k * dx, cell.y + k * dy}) != v) return false;
    return true;
}

bool Position::CheckHorStr(const Cell& cell) const { return cell.x <= 11 && RunFrom(cell, 1, 0); }
bool Position::CheckVerStr(const Cell& cell) const { return cell.y <= 11 && RunFrom(cell, 0, 1); }
bool Position::CheckSEStr(const Cell& cell) const { return cell.y <= 11 && cell.x <= 11 && RunFrom(cell, 1, 1); }
bool Position::CheckSWStr(const Cell& cell) const { return cell.y <= 11 && cell.x >= 5 && RunFrom(cell, -1, 1); }

EndResult Position::CheckEnd() const {
    EndResult result;
    for (int y = 1; y <= Size; ++y) {
        for (int x = 1; x <= Size; ++x) {
            const Cell cell{x, y};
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
                result.code = (2 * turn - 1) * v < 0 ? EndCode::LastMoverFive : EndCode::ToMoveFive;
                return result;
            }
        }
    }
    if (markCount == CellCount) result.code = EndCode::Draw;
    return result;
}

}  // namespace tumik
