// SoundModule: the seven effects.
#pragma once

#include <string>

#include "model/movelist.h"
#include "model/position.h"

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
// The win or the loss sound, from the human side, for the game that just ended in
// position along line between players.
void PlayGameEndSound(const c_Position& position, const WinningLine& line, const c_MoveList& players);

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

// The installed sounds' folder relative to the installed program's folder.
extern const char* const InstalledSoundsFromProgram;
// The folder of the WAV files: beside the program when they are there (a build tree), else
// the installed data folder when it holds them, else the program's folder.
std::string SoundFolder(const std::string& programFolder);
// InitSound with the WAV files looked for in folder instead of SoundFolder(ProgramFolder()).
void InitSoundFrom(const std::string& folder);
// Frees the effects; they stay silent until the next InitSound.
void ReleaseSound();
// The effect last started since InitSound, SoundNone before the first.
SoundEffect LastSoundPlayed();
