// The computer's new marks, drawn stroke by stroke and arc by arc.
#pragma once

#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"

namespace tumik {

// Both set the game's phase to PhaseAnimation and leave it so. Their frames show no hover
// highlight, so they leave front's pointer state asking the next pointer move to draw it again.
void AnimateNewX(DisplaySurfaces& surfaces, FrontState& front, GameState& game, const Cell& cell);
void AnimateNewO(DisplaySurfaces& surfaces, FrontState& front, GameState& game, const Cell& cell);

}  // namespace tumik
