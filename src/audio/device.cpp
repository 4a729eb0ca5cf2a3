#include "audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tumik {

namespace {

enum class DeviceState { Untried, Open, Failed };
DeviceState State = DeviceState::Untried;

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int ChunkFrames = 1024;   // about 23 ms: short enough for a click to feel immediate

}  // namespace

bool OpenAudioDevice() {
    if (State != DeviceState::Untried) return State == DeviceState::Open;
    State = DeviceState::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, ChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    State = DeviceState::Open;
    return true;
}

void CloseAudioDevice() {
    if (State == DeviceState::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    State = DeviceState::Untried;
}

}  // namespace tumik
