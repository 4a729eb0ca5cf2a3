// SoundModule: the seven effects.
#pragma once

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
