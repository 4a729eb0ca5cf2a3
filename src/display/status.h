// The status line in the lower right corner.
#pragma once

#include <string>

#include "display/front_state.h"
#include "game/game.h"
#include "platform/surface.h"

namespace tumik {

// True while a hint is to be told of: the hover highlight is on its cell, still empty.
bool HintShows(const FrontState& front, const GameState& game);
// The text the status line shows now, for a pointer at the given window position; a review's
// text has its verdict on a second line, after a '\n'.
std::string StatusText(const FrontState& front, const GameState& game, Point pointer);
// For the pointer at the given window position.
void DrawStatusLine(Surface& back, const FrontState& front, const GameState& game, const Surface& sprites,
                    Point pointer);

}  // namespace tumik
