// The seven sound effects.
#pragma once

#include <array>
#include <string>

#include "model/movelist.h"
#include "audio/device.h"
#include "model/position.h"

struct Mix_Chunk;

namespace tumik {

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

// The loaded effects and the mixer channels they play on. One is made at start-up and
// handed to whoever plays a sound; whether the player wants sound is the caller's to ask.
class SoundEffects {
public:
    SoundEffects() = default;
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Loads the WAV files from folder to play on device; false when the device or a file
    // fails, and the effects then stay silent. Telling the player is the caller's.
    [[nodiscard]] bool LoadFrom(const std::string& folder, AudioDevice& device);
    // Frees the effects; they stay silent until the next LoadFrom.
    void Release();

    void Play(SoundEffect effect);
    // The end of the game that just ended in position along line between players: the
    // human-lost sound when the mark on the cell the end was found from (the winner's after
    // a five, the last cell's after a full board) is the computer's, else the human-won sound.
    void PlayGameEnd(const Position& position, const WinningLine& line, const GameRecord& players);

    // True after a load that failed: nothing sounds.
    bool Unavailable() const { return unavailable_; }
    // The effect last started since the last load, SoundNone before the first.
    SoundEffect LastPlayed() const { return lastPlayed_; }

private:
    std::array<Mix_Chunk*, SoundEffectCount> chunks_{};
    bool unavailable_ = false;
    SoundEffect lastPlayed_ = SoundNone;
};

}  // namespace tumik
