#include "audio/sound.h"

#include <SDL_mixer.h>

#include <array>
#include <cassert>
#include <filesystem>

#include "audio/device.h"
#include "platform/host.h"

// Set by the build from the install folders.
const char* const InstalledSoundsFromProgram = TUMIK_SOUNDS_FROM_PROGRAM;

bool SoundEnabled = false;
bool SoundUnavailable = false;

namespace {

constexpr std::array<const char*, SoundEffectCount> FileNames = {
    "X.wav", "O.wav", "humanwin.wav", "humanlost.wav", "click.wav", "appear.wav", "disappear.wav",
};

constexpr const char* SetUpFailedText =
    "Unable to create Direct Sound object.\r\n"
    "Check to ensure that a sound card is installed and working properly.";

std::array<Mix_Chunk*, SoundEffectCount> Chunks{};
SoundEffect LastPlayed = SoundNone;

int ChannelOf(SoundEffect effect) {
    assert(effect > SoundNone && effect <= SoundEffectCount);
    return effect - 1;
}

bool LoadEffects(const std::string& folder) {
    if (!OpenAudioDevice()) return false;
    // One channel per effect, so playing an effect again restarts it instead of overlapping.
    if (Mix_AllocateChannels(SoundEffectCount) < SoundEffectCount) return false;
    for (int i = 0; i < SoundEffectCount; ++i) {
        Chunks[i] = Mix_LoadWAV((folder + "/" + FileNames[i]).c_str());
        if (!Chunks[i]) return false;
    }
    return true;
}

void Play(SoundEffect effect) {
    if (!SoundEnabled || SoundUnavailable) return;
    Mix_Chunk* chunk = Chunks[ChannelOf(effect)];
    if (!chunk) return;
    // A failure to start is not worth bothering the player about: the game goes on silently.
    if (Mix_PlayChannel(ChannelOf(effect), chunk, 0) >= 0) LastPlayed = effect;
}

}  // namespace

void ReleaseSound() {
    if (Chunks[0]) Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : Chunks) {
        if (chunk) Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

void InitSoundFrom(const std::string& folder) {
    ReleaseSound();
    LastPlayed = SoundNone;
    if (LoadEffects(folder)) {
        SoundUnavailable = false;
        return;
    }
    ReleaseSound();
    GetHost().MessageBox(SetUpFailedText);
    SoundUnavailable = true;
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

void InitSound() { InitSoundFrom(SoundFolder(ProgramFolder())); }

void PlaySoundX() { Play(SoundX); }
void PlaySoundO() { Play(SoundO); }
void PlaySoundHumanWin() { Play(SoundHumanWin); }
void PlaySoundHumanLost() { Play(SoundHumanLost); }
void PlaySoundClick() { Play(SoundClick); }
void PlaySoundAppear() { Play(SoundAppear); }
void PlaySoundDisappear() { Play(SoundDisappear); }

void PlayGameEndSound(const c_Position& position, const WinningLine& line, const c_MoveList& players) {
    const c_Turn& start = line.start;
    const int mark = c_Position::OnBoard(start) ? position.Field(start) : 0;
    if (!SoundEnabled || SoundUnavailable) return;
    const bool computerWon = (players.XPlayer != Human && mark == -1) ||
                             (players.OPlayer != Human && mark == 1);
    if (computerWon)
        PlaySoundHumanLost();
    else
        PlaySoundHumanWin();
}

SoundEffect LastSoundPlayed() { return LastPlayed; }
