// The right-hand panel: player lines, side to move, the draggable moves list, and the
// coordinate labels around the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/front_state.h"
#include "game/game.h"
#include "model/movelist.h"
#include "platform/surface.h"

namespace tumik {

// The heights of a scrolled text, of the view it shows through and of one of its lines,
// in pixels.
struct ScrollExtent {
    int content = 0;
    int view = 0;
    int line = 0;
};

// The offset kept inside 0..content - View; only for a text longer than its view.
std::int16_t ClampScroll(int scroll, ScrollExtent extent);
// The moves list: a line a pair, nine lines in view.
ScrollExtent MovesListExtent(const GameRecord& list);

// The offset the list is shown at for a kept offset: inside the list, 0 for a list that
// fits its view. An offset left from a longer list must not show blank lines.
std::int16_t ShownMovesListScroll(int scroll, const GameRecord& list);

// The offset nearest to scroll that shows the whole line of pair (from 1) in the view.
std::int16_t ScrollShowingPair(int scroll, const GameRecord& list, int pair);

// Where the list's lines show in the panel.
constexpr Rect MovesListArea{480, 272, 580, 407};

void DrawCoordinateLabels(Surface& back);
// The X and the O player the panel names: while the settings window is open its buttons
// change the types, and the panel keeps showing the players of the running game.
std::array<PlayerType, 2> PanelPlayers(const FrontState& front, const GameState& game);
void DrawPlayerPanel(Surface& back, const FrontState& front, const GameState& game, const Surface& sprites);
// The list's lines are composed on scratch, then copied into the panel; nothing is drawn
// when back's clip leaves out the list. While a review shows a mark, that half is written
// in yellow.
void DrawMovesList(Surface& back, Surface& scratch, const FrontState& front, const GameState& game);
// The last pair at the bottom of the view.
void ResetMovesListScroll(FrontState& front, const GameRecord& list);

}  // namespace tumik
