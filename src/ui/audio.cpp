#include "ui/audio.h"

void PlayEffect(const FrontState& front, SoundEffects& effects, SoundEffect effect) {
    if (front.Sound.SoundEnabled) effects.Play(effect);
}
