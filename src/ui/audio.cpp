#include "ui/audio.h"

void PlayEffect(const FrontState& front, SoundEffects& effects, SoundEffect effect) {
    if (front.Sound.SoundEnabled) effects.Play(effect);
}

bool PlayMusicFile(SoundSettings& sound, Music& music) {
    const bool playing = music.Play(sound.MusicFile);
    sound.MusicFileStatus = playing ? "" : "Invalid file";
    return playing;
}
