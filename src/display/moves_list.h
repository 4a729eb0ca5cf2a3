// The right-hand panel: player lines, side to move, the draggable moves list, and the
// coordinate labels around the board.
#pragma once

#include <cstdint>

extern std::int16_t MovesListScroll;
extern std::int16_t MovesListScrollAtPress;
// Shared with the information text: each drawer sets them before use.
extern std::int16_t ScrollContentHeight;
extern std::int16_t ScrollViewHeight;

// The offset kept inside 0..ScrollContentHeight - ScrollViewHeight; only for a text
// longer than its view.
std::int16_t ClampScroll(int scroll);

void DrawCoordinateLabels();
void DrawPlayerPanel();
void DrawMovesList();
void ResetMovesListScroll();
