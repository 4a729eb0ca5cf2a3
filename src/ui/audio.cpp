#include "ui/audio.h"

namespace tumik {

void PlayEffect(const FrontState& front, SoundEffects& effects, SoundEffect effect) {
    if (front.sound.soundEnabled) effects.Play(effect);
}

bool PlayMusicFile(SoundSettings& sound, Music& music) {
    const bool playing = music.Play(sound.musicFile);
    sound.musicFileStatus = playing ? "" : "Invalid file";
    return playing;
}

}  // namespace tumik
