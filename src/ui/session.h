// What the mouse handlers and the commands act on: the game, the screen side's state, the
// surfaces the frames are drawn on and the sound. The app owns all of them and hands this out.
#pragma once

#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"
#include "ui/audio.h"

namespace tumik {

struct Session {
    GameState& game;
    FrontState& front;
    DisplaySurfaces& surfaces;
    // True from the end of start-up until "Quit" has run; "Quit" clears it.
    bool& active;
    AudioPlayers& audio;
};

// Plays effect when the sound options have the effects switched on.
inline void PlayEffect(const Session& session, SoundEffect effect) {
    PlayEffect(session.front, session.audio.effects, effect);
}

}  // namespace tumik
