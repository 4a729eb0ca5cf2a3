#include "audio/sound.h"

#include <SDL_mixer.h>

#include <cassert>

#include "audio/device.h"
#include "platform/paths.h"

namespace tumik {

namespace {

// The first is the one the sounds' folder is known by.
constexpr std::array<const char*, SoundEffectCount> FileNames = {
    SoundMarkerFile, "O.wav", "humanwin.wav", "humanlost.wav", "click.wav", "appear.wav", "disappear.wav",
};

int ChannelOf(SoundEffect effect) {
    assert(effect > SoundNone && effect <= SoundEffectCount);
    return effect - 1;
}

}  // namespace

SoundEffects::~SoundEffects() { Release(); }

void SoundEffects::Release() {
    if (chunks_[0]) Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

bool SoundEffects::LoadFrom(const std::string& folder, AudioDevice& device) {
    Release();
    lastPlayed_ = SoundNone;
    const auto load = [&] {
        if (!device.Open()) return false;
        // One channel per effect, so playing an effect again restarts it instead of overlapping.
        if (Mix_AllocateChannels(SoundEffectCount) < SoundEffectCount) return false;
        for (int i = 0; i < SoundEffectCount; ++i) {
            chunks_[i] = Mix_LoadWAV((folder + "/" + FileNames[i]).c_str());
            if (!chunks_[i]) return false;
        }
        return true;
    };
    unavailable_ = !load();
    if (unavailable_) Release();
    return !unavailable_;
}

void SoundEffects::Play(SoundEffect effect) {
    if (unavailable_ || effect == SoundNone) return;
    Mix_Chunk* chunk = chunks_[ChannelOf(effect)];
    if (!chunk) return;
    // A failure to start is not worth bothering the player about: the game goes on silently.
    if (Mix_PlayChannel(ChannelOf(effect), chunk, 0) >= 0) lastPlayed_ = effect;
}

void SoundEffects::PlayGameEnd(const Position& position, const WinningLine& line,
                               const GameRecord& players) {
    const int mark = line.start ? position.Field(*line.start) : 0;
    const bool computerWon = (players.xPlayer != Human && mark == -1) || (players.oPlayer != Human && mark == 1);
    Play(computerWon ? SoundHumanLost : SoundHumanWin);
}

}  // namespace tumik
