// The status line in the lower right corner.
#pragma once

#include <functional>
#include <optional>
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

// Where the pointer is, in window pixels; asked only when a text depends on it.
using PointerQuery = std::function<Point()>;
// What the status line shows: its text and the right edges of the progress bars of a search
// that has counted its moves and of a game's analysis.
struct StatusLook {
    std::string text;
    std::optional<int> searchBar, analysisBar;
    bool operator==(const StatusLook&) const = default;
};
StatusLook StatusLookOf(const FrontState& front, const GameState& game, const PointerQuery& pointer);
void DrawStatusLine(Surface& back, const StatusLook& status, const Surface& sprites);

}  // namespace tumik
