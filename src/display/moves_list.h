// The right-hand panel: player lines, side to move, the draggable moves list, and the
// coordinate labels around the board.
#pragma once

#include <cstdint>

#include "model/movelist.h"

// The heights of a scrolled text and of the view it shows through, in pixels.
struct ScrollExtent {
    int Content = 0;
    int View = 0;
};

// The offset kept inside 0..Content - View; only for a text longer than its view.
std::int16_t ClampScroll(int scroll, ScrollExtent extent);
// The moves list: a line a pair, nine lines in view.
ScrollExtent MovesListExtent(const c_MoveList& list);

void DrawCoordinateLabels();
void DrawPlayerPanel();
void DrawMovesList();
void ResetMovesListScroll();
