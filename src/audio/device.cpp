/*
 * Brings up SDL audio and then the mixer, and records the outcome in state_, so that Close tears
 * down, in reverse order, only what Open fully brought up.
 */
#include "audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tumik {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int ChunkFrames = 1024;   // about 23 ms: short enough for a click to feel immediate

}  // namespace

bool AudioDevice::Open() {
    if (state_ != State::Untried) return state_ == State::Open;
    state_ = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, ChunkFrames) != 0) {
        // Close skips a Failed device, so the subsystem has to be released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state_ = State::Open;
    return true;
}

void AudioDevice::Close() {
    if (state_ == State::Open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state_ = State::Untried;
}

}  // namespace tumik
