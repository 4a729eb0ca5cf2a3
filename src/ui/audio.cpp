#include "ui/audio.h"

AudioPlayers& Audio() {
    static AudioPlayers players;
    return players;
}

void PlayEffect(const FrontState& front, SoundEffect effect) {
    if (front.Sound.SoundEnabled) Audio().Effects.Play(effect);
}
