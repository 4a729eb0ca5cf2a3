// The computer's new marks, drawn stroke by stroke and arc by arc, and the wait between
// steps that they and the pop-up window's shutter (ui/dialogs.cpp) share.
#pragma once

#include <cstdint>
#include <functional>

#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"

namespace tumik {

// Both set the game's phase to PhaseAnimation and leave it so, and show their steps in the
// host's window by its clock. Their frames show no hover highlight, and the pointer's cell
// stays remembered: the highlight comes back only when the pointer enters another cell.
void AnimateNewX(Host& host, DisplaySurfaces& surfaces, const FrontState& front, GameState& game, const Cell& cell);
void AnimateNewO(Host& host, DisplaySurfaces& surfaces, const FrontState& front, GameState& game, const Cell& cell);

// Waits until more than ms milliseconds passed since t, which then moves on, so that a
// step's picture is drawn and shown once; the unsigned difference stays right across a wrap
// of the clock. meanwhile runs between looks at the clock; its false ends the wait at once
// and AwaitStep returns false; otherwise it returns true once the time has passed.
bool AwaitStep(Host& host, std::uint32_t& t, std::uint32_t ms, const std::function<bool()>& meanwhile = nullptr);

}  // namespace tumik
