// Scene composition: the twelve layers of a frame, the board and the marks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/board_geometry.h"
#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"

namespace tumik {

// Restores lost surfaces first, then draws every layer on them: the whole frame, the status
// line telling of the pointer at the given window position.
void DrawScene(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game, Point pointer);

// The frames an event shows. Each composes, with every layer in order but clipped to
// them, only the parts of the frame that changed since it was last composed (all of it the
// first time and after its memory was lost) and those drawn over meanwhile (NoteDrawnOver);
// the result is the frame DrawScene would compose, pixel for pixel.
void DrawFrameChanges(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game,
                      const PointerQuery& pointer);
// The desktop is asked where the pointer is, when the status line needs it.
void DrawFrameChanges(const Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game);
// Presents what was composed since the last present: nothing when nothing changed.
void PresentFrameChanges(Host& host, DisplaySurfaces& surfaces);
// Both: the desktop is asked where the pointer is, when the status line needs it.
void ShowFrameChanges(Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game);
// For a pointer event, which tells where the pointer is itself.
void ShowFrameChanges(Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game,
                      Point pointer);
// The window lost its picture: composes what changed and presents the whole frame.
void RepaintFrame(Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game);
// An animation drew over area of the composed frame and presents that itself; the next
// composition draws it again.
void NoteDrawnOver(DisplaySurfaces& surfaces, const Rect& area);
void DrawBoardFrame(Surface& back, const Surface& sprites);
void DrawBoard(Surface& back, const Surface& sprites);
// A mark drawn again in white: its cell and whether X played it.
struct LastMove {
    Cell cell;
    bool x = true;
};
// The position the board shows: a review's earlier one, else the one being played.
const Position& ShownPosition(const FrontState& front, const GameState& game);
// The mark drawn again in white: the last one of the shown position; none before the first.
std::optional<LastMove> ShownLastMark(const FrontState& front, const GameState& game);
// True when DrawMarks draws the outline of game's winning line: after a win, and in a
// review only on the end of the game.
bool WinOutlineShows(const FrontState& front, const GameState& game);
// Every pixel the outline of the line can reach.
Rect WinOutlineArea(const WinningLine& line);
// The marks, the last move in white and, after a win, the outline of the winning line; while
// a review shows an earlier position, that position's marks, its last mark in white and the
// numbered moves of the win by fours its side to move has.
void DrawMarks(Surface& back, const FrontState& front, const GameState& game);
// The win by fours of the side to move in the position a review shows; null outside a
// review and when that side has none.
const FoursLine* ShownWinByFours(const GameReview& review);
void DrawCross(Surface& back, int x, int y, std::uint32_t colour);
void DrawNought(Surface& back, int x, int y, std::uint32_t colour);
void DrawWinOutline(Surface& back, const WinningLine& line);
// The cell of the hint's ring: the hint's cell while it is empty.
std::optional<Cell> HintMarkerCell(const FrontState& front, const GameState& game);
// A small ring on the hint's cell while it is empty; the surface's drawing state is kept.
void DrawHintMarker(Surface& back, const FrontState& front, const GameState& game);
void DrawArc(Surface& back, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t xStart, std::int16_t yStart, std::int16_t xEnd, std::int16_t yEnd);
// True when the board shows the highlight of the hovered cell: the computer is not
// thinking, no animation runs, no list or text is dragged and no pop-up window is open.
bool HoverHighlightShows(const FrontState& front, const GameState& game);
// True when it does: it can, no animation held it off since, and a cell is hovered.
bool HoverHighlightDrawn(const FrontState& front, const GameState& game);
// Makes the two pictures the highlight's strips are laid with, a column's and a row's.
void MakeHoverStrips(DisplaySurfaces& surfaces);
// The strips of the hovered cell's column and row, laid on by AND with those pictures;
// nothing unless HoverHighlightDrawn.
void DrawHoverHighlight(Surface& back, const Surface& column, const Surface& row, const FrontState& front,
                        const GameState& game);
// The column and row strips the highlight of the cell covers; none without a cell or for
// a cell off the board.
std::vector<Rect> HoverStripAreas(const std::optional<Cell>& cell);

}  // namespace tumik
