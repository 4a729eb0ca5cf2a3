// The program's sound effects and music player, and the effects switch of the sound options.
#pragma once

#include <string>

#include "audio/device.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "display/front_state.h"
#include "platform/host.h"

namespace tumik {

// Made once by the app and handed down with the session. The device outlives the players.
struct AudioPlayers {
    AudioDevice device;
    SoundEffects effects;
    Music background;
};

// Loads effects from folder onto device; when they cannot be loaded, host says so once in a
// message box ("Unable to create Direct Sound object. ...") and the game goes on silently.
void LoadSoundEffects(SoundEffects& effects, AudioDevice& device, const std::string& folder, Host& host);
// Plays effect on effects when front's sound options have the effects switched on.
void PlayEffect(const FrontState& front, SoundEffects& effects, SoundEffect effect);
// Plays sound's music file from its start; the sound window then says "Invalid file" when
// it cannot. True when the music plays.
bool PlayMusicFile(SoundSettings& sound, Music& music);

}  // namespace tumik
