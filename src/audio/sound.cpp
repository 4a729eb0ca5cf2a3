#include "audio/sound.h"

#include <SDL_mixer.h>

#include <cassert>
#include <filesystem>

#include "audio/device.h"
#include "platform/host.h"

namespace tumik {

// Set by the build from the install folders.
const char* const InstalledSoundsFromProgram = TUMIK_SOUNDS_FROM_PROGRAM;

namespace {

constexpr std::array<const char*, SoundEffectCount> FileNames = {
    "X.wav", "O.wav", "humanwin.wav", "humanlost.wav", "click.wav", "appear.wav", "disappear.wav",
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
    const Cell& start = line.start;
    const int mark = Position::OnBoard(start) ? position.Field(start) : 0;
    const bool computerWon = (players.xPlayer != Human && mark == -1) || (players.oPlayer != Human && mark == 1);
    Play(computerWon ? SoundHumanLost : SoundHumanWin);
}

std::string SoundFolder(const std::string& programFolder) {
    // The first effect stands for all seven: a folder missing others still fails loudly.
    const auto holdsSounds = [](const std::filesystem::path& folder) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(folder / FileNames[0], ignored);
    };
    if (holdsSounds(programFolder)) return programFolder;
    const std::filesystem::path installed =
        (std::filesystem::path(programFolder) / InstalledSoundsFromProgram).lexically_normal();
    return holdsSounds(installed) ? installed.string() : programFolder;
}

}  // namespace tumik
