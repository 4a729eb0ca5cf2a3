// Scene composition: the eleven layers of a frame, the board and the marks.
#pragma once

#include <cstdint>

#include "model/position.h"

// The pixel centre of board column or row index (1..15), 13 pixels into the cell.
int CellCentre(int index);

void DrawScene(const c_Position& position);
void DrawBoardFrame();
void DrawBoard();
void DrawMarks(const c_Position& position);
void DrawCross(int x, int y, std::uint32_t colour);
void DrawNought(int x, int y, std::uint32_t colour);
void DrawWinOutline();
void DrawArc(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom, std::int16_t xStart,
             std::int16_t yStart, std::int16_t xEnd, std::int16_t yEnd);
void DrawHoverHighlight();
