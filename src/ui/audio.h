// The program's sound effects and music player.
#pragma once

#include "audio/music.h"
#include "audio/sound.h"
#include "display/front_state.h"

struct AudioPlayers {
    SoundEffects Effects;
    Music Background;
};

// Temporary: the program's one set of players, until the main window owns them and hands
// them to whoever needs them.
AudioPlayers& Audio();

// Plays effect when the sound options have the effects switched on.
void PlayEffect(const FrontState& front, SoundEffect effect);
