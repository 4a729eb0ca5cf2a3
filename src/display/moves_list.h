// The right-hand panel: player lines, side to move, the draggable moves list, and the
// coordinate labels around the board.
#pragma once

#include <cstdint>

extern std::int16_t MovesListScroll;
extern std::int16_t MovesListScrollAtPress;
// Shared with the information text: each drawer sets them before use.
extern std::int16_t ScrollContentHeight;
extern std::int16_t ScrollViewHeight;

void DrawCoordinateLabels();
void DrawPlayerPanel();
void DrawMovesList();
void ResetMovesListScroll();
