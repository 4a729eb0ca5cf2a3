// Scene composition: the eleven layers of a frame, the board and the marks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/board_geometry.h"
#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"

namespace tumik {

// Restores lost surfaces first, then draws every layer on them; the status line tells of
// the pointer at the given window position.
void DrawScene(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game, Point pointer);
void DrawBoardFrame(Surface& back, const Surface& sprites);
void DrawBoard(Surface& back, const Surface& sprites);
// The marks, the last move in white and, after a win, the outline of the winning line; while
// a review shows an earlier position, that position's marks, its last mark in white and the
// numbered moves of the win by fours its side to move has.
void DrawMarks(Surface& back, const FrontState& front, const GameState& game);
// The win by fours of the side to move in the position a review shows; none outside review.
std::optional<FoursLine> ShownWinByFours(const GameReview& review);
void DrawCross(Surface& back, int x, int y, std::uint32_t colour);
void DrawNought(Surface& back, int x, int y, std::uint32_t colour);
void DrawWinOutline(Surface& back, const WinningLine& line);
// A small ring on the hint's cell while it is empty; the surface's drawing state is kept.
void DrawHintMarker(Surface& back, const FrontState& front, const GameState& game);
void DrawArc(Surface& back, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t xStart, std::int16_t yStart, std::int16_t xEnd, std::int16_t yEnd);
// True when the board shows the highlight of the hovered cell: the computer is not
// thinking, no animation runs, no list or text is dragged and no pop-up window is open.
bool HoverHighlightShows(const FrontState& front, const GameState& game);
// The strips of the hovered cell's column and row, through scratch; nothing unless
// HoverHighlightShows.
void DrawHoverHighlight(Surface& back, Surface& scratch, const FrontState& front, const GameState& game);
// The column and row strips the highlight of the cell covers; none without a cell or for
// a cell off the board.
std::vector<Rect> HoverStripAreas(const std::optional<Cell>& cell);

}  // namespace tumik
