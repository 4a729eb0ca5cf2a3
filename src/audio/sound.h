// SoundModule: the seven effects.
#pragma once

#include <string>

extern bool SoundEnabled;
extern bool SoundUnavailable;

void InitSound();
void PlaySoundX();
void PlaySoundO();
void PlaySoundHumanWin();
void PlaySoundHumanLost();
void PlaySoundClick();
void PlaySoundAppear();
void PlaySoundDisappear();
void PlayGameEndSound();

// The effects in the order they are loaded; each plays on the mixer channel of its number - 1.
enum SoundEffect : int {
    SoundNone = 0,
    SoundX = 1,
    SoundO,
    SoundHumanWin,
    SoundHumanLost,
    SoundClick,
    SoundAppear,
    SoundDisappear,
};
constexpr int SoundEffectCount = 7;

// InitSound with the WAV files looked for in folder instead of the program's folder.
void InitSoundFrom(const std::string& folder);
// Frees the effects; they stay silent until the next InitSound.
void ReleaseSound();
// The effect last started since InitSound, SoundNone before the first.
SoundEffect LastSoundPlayed();
