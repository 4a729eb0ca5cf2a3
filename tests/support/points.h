// Window points a person aims at: a board cell's middle and a control's.
#pragma once

#include "display/board_geometry.h"
#include "display/front_state.h"
#include "platform/surface.h"

namespace tumik {

// The middle of a board cell.
inline Point CellPoint(const Cell& cell) {
    const Rect area = MarkArea(cell);
    return Point{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// The middle of a control of window.
inline Point ControlPoint(const FrontState& front, int window, int slot) {
    const Rect& r = front.controls[window][slot].screen;
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace tumik
