#include "ui/audio.h"

namespace tumik {

namespace {

constexpr const char* SoundFailedText =
    "Unable to create Direct Sound object.\r\n"
    "Check to ensure that a sound card is installed and working properly.";

}  // namespace

void LoadSoundEffects(SoundEffects& effects, AudioDevice& device, const std::string& folder, Host& host) {
    if (!effects.LoadFrom(folder, device)) host.ShowMessage(SoundFailedText);
}

void PlayEffect(const FrontState& front, SoundEffects& effects, SoundEffect effect) {
    if (front.sound.soundEnabled) effects.Play(effect);
}

bool PlayMusicFile(SoundSettings& sound, Music& music) {
    const bool playing = music.Play(sound.musicFile);
    sound.musicFileStatus = playing ? "" : "Invalid file";
    return playing;
}

}  // namespace tumik
