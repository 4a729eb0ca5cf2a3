// What the mouse handlers and the commands act on: the game, the screen side's state, the
// surfaces the frames are drawn on and the sound. The app owns all of them and hands this out.
#pragma once

#include "display/display.h"
#include "display/front_state.h"
#include "game/game.h"
#include "ui/audio.h"

struct Session {
    GameState& Game;
    FrontState& Front;
    DisplaySurfaces& Surfaces;
    // True from the end of start-up until "Quit" has run; "Quit" clears it.
    bool& Active;
    AudioPlayers& Audio;
};

// Plays effect when the sound options have the effects switched on.
inline void PlayEffect(const Session& session, SoundEffect effect) {
    PlayEffect(session.Front, session.Audio.Effects, effect);
}
