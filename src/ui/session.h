// What the mouse handlers and the commands act on: the game, the screen side's state and
// the surfaces the frames are drawn on. The app owns all of them and hands this out.
#pragma once

#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"

struct Session {
    GameState& Game;
    FrontState& Front;
    DisplaySurfaces& Surfaces;
    // True from the end of start-up until "Quit" has run; "Quit" clears it.
    bool& Active;
};
