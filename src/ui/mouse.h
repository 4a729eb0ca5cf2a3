// Mouse input: the three events of the main window.
#pragma once

#include "display/front_state.h"
#include "platform/surface.h"
#include "ui/session.h"

namespace tumik {

// Events that arrive while the computer thinks, an animation runs or the game is analysed
// for a review change nothing.
bool InputBlocked(const GameState& game, const FrontState& front);
// A human's press on a board cell while a move is awaited: a beep on an occupied cell,
// else the move, which ends a hint.
void PlayCell(Session& session, const Cell& cell);

// Whether a press at point would start a drag of the window: a free spot of the main
// window or of a pop-up window, at a moment input is not blocked.
bool StartsWindowDrag(const FrontState& front, const GameState& game, Point point);

void OnMouseDown(Session& session, Point point);
void OnMouseMove(Session& session, Point point);
void OnMouseUp(Session& session, Point point);
// A turn of the wheel by notches (above 0 away from the user) scrolls the moves list or the
// information text under the pointer by three lines a notch, up for a turn away, kept
// inside the list or text as a drag is.
void OnMouseWheel(Session& session, Point point, int notches);

}  // namespace tumik
