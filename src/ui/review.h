// Stepping through the game on screen: Ctrl+Left and Ctrl+Right go a mark back and forward,
// Ctrl+Home to the empty board, Ctrl+End or Esc back to the position being played. The game
// is not touched until a click plays from the shown position.
#pragma once

#include "platform/keys.h"
#include "ui/session.h"

namespace tumik {

// True while an earlier position, or the last one with its verdict, is shown.
bool Reviewing(const FrontState& front);
// Acts on key when it is one of the review's keys of the main window, Esc only while
// reviewing; false for every other key. The first step analyses the game unless the last
// analysis is of the same marks; a long analysis shows its progress as the computer's search
// does. The caller shows the frame.
bool OnReviewKey(Session& session, KeyStroke key);
// Shows the position being played again, with the moves list where it was; draws nothing.
void EndReview(FrontState& front);
// True when a click on cell plays it from the shown position: it is empty there, that
// position is not over and a human is to move in it.
bool PlaysFromShownPosition(const Session& session, const Cell& cell);
// The game taken back to the shown position as "Take back" takes it, then cell played there.
// The cell the game itself played next is a redo of it, so that the rest of the game can be
// redone; any other cell is a new move.
void PlayFromShownPosition(Session& session, const Cell& cell);

}  // namespace tumik
