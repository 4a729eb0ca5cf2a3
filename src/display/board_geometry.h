// Where the board lies in the frame: cell (column c, row r) covers the 25 x 25 pixels
// from (35 + 25 (c - 1), 35 + 25 (r - 1)). The drawers and the mouse both go by it.
#pragma once

#include <optional>

#include "model/position.h"
#include "platform/surface.h"

namespace tumik {

constexpr int BoardOrigin = 35;   // the left and top pixel of cell a1
constexpr int CellPitch = 25;     // the width and height of a cell
constexpr int BoardEnd = BoardOrigin + Position::Size * CellPitch;   // the first pixel past the last cell
constexpr int TilePitch = 3 * CellPitch;   // the board's wood tiles each cover 3 x 3 cells

// The left pixel of column index, or the top pixel of row index (1..15).
constexpr int CellEdge(int index) { return BoardOrigin + CellPitch * (index - 1); }

// The left or top pixel of tile index (1..5) across or down the board.
constexpr int TileEdge(int index) { return BoardOrigin + TilePitch * (index - 1); }

// The pixel centre of board column or row index (1..15), 13 pixels into the cell.
constexpr int CellCentre(int index) { return CellEdge(index) + 13; }

// The square of a board cell; its mark, drawn or animated, stays inside it.
constexpr Rect MarkArea(const Cell& cell) {
    return Rect{CellEdge(cell.x), CellEdge(cell.y), CellEdge(cell.x) + CellPitch, CellEdge(cell.y) + CellPitch};
}

// The cell whose square holds point; none for a point outside every cell.
constexpr std::optional<Cell> CellUnder(Point point) {
    if (point.x < BoardOrigin || point.y < BoardOrigin || point.x >= BoardEnd || point.y >= BoardEnd)
        return std::nullopt;
    return Cell{(point.x - BoardOrigin) / CellPitch + 1, (point.y - BoardOrigin) / CellPitch + 1};
}

}  // namespace tumik
