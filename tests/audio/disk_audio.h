// Running the audio modules on SDL's disk driver: everything the mixer renders lands in a
// file, 16-bit stereo frames, silence included, so its size counts rendered time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/device.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "support/scoped_env.h"

namespace tumik {

namespace audio_test {

constexpr int Rate = 44100;
constexpr int FrameBytes = 4;

inline std::string FolderPrefix() { return "tumik-audio-" + std::to_string(getpid()) + "-"; }

inline std::string NewFolder(const std::string& name) {
    const std::string folder = testing::TempDir() + FolderPrefix() + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Removes every folder NewFolder made in this process.
inline void RemoveFolders() {
    for (const auto& entry : std::filesystem::directory_iterator(testing::TempDir()))
        if (entry.path().filename().string().starts_with(FolderPrefix())) std::filesystem::remove_all(entry.path());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A 16-bit stereo WAV in the device's own format (so the mixer plays it unconverted) whose
// samples count up from first: every frame of it is recognisable.
inline std::string RampWav(int first, int frames) {
    std::string data;
    for (int i = 0; i < frames; ++i) data += Le(static_cast<std::uint16_t>(first + i), 2) + Le(static_cast<std::uint16_t>(first + i), 2);
    const std::string fmt = Le(1, 2) + Le(2, 2) + Le(Rate, 4) + Le(Rate * FrameBytes, 4) + Le(FrameBytes, 2) + Le(16, 2);
    return "RIFF" + Le(4 + 8 + fmt.size() + 8 + data.size(), 4) + "WAVE" + "fmt " + Le(fmt.size(), 4) + fmt +
           "data" + Le(data.size(), 4) + data;
}

// One track at 120 beats a minute, 480 ticks a beat: a loud note for 0.1 s, then silence
// until the track ends at 0.3 s.
inline std::string TinyMidi() {
    const std::string track = std::string("\x00\xC0\x0D", 3) +          // xylophone: a short decay
                              std::string("\x00\x90\x48\x7F", 4) +      // note on
                              std::string("\x60\x80\x48\x40", 4) +      // 96 ticks later, note off
                              std::string("\x81\x40\xFF\x2F\x00", 5);   // 192 ticks later, the end
    const std::uint32_t n = static_cast<std::uint32_t>(track.size());
    const std::string length{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14) + "MTrk" + length + track;
}

// Frames rendered so far.
inline std::int64_t RenderedFrames(const std::string& output) {
    std::error_code error;
    const auto size = std::filesystem::file_size(output, error);
    return error ? 0 : static_cast<std::int64_t>(size) / FrameBytes;
}

// The left channel of every frame rendered from frame `from` on.
inline std::vector<int> LeftSamples(const std::string& output, std::int64_t from = 0) {
    std::ifstream in(output, std::ios::binary);
    in.seekg(from * FrameBytes);
    std::vector<int> samples;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) samples.push_back(frame[0]);
    return samples;
}

// Waits until done() or until the mixer has rendered `frames` more; false on timeout.
inline bool WaitRendered(const std::string& output, std::int64_t frames,
                         const std::function<bool()>& done = [] { return false; }) {
    const std::int64_t until = RenderedFrames(output) + frames;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (RenderedFrames(output) < until && !done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// For one scope, the test's audio device opens next on driver, the disk driver writing to
// output (when empty, SDL's own choice). It is closed at the start and at the end of the
// scope (its effects and music released before), and the end puts the environment back and
// removes the folders NewFolder made.
class ScopedAudioDriver {
public:
    ScopedAudioDriver(AudioDevice& device, const char* driver, const std::string& output = "")
        : device_(device), driver_("SDL_AUDIODRIVER", driver),
          output_("SDL_DISKAUDIOFILE", output.empty() ? nullptr : output.c_str()) {
        device_.Close();
    }
    ~ScopedAudioDriver() {
        device_.Close();
        RemoveFolders();
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    AudioDevice& device_;
    ScopedEnv driver_, output_;
};

}  // namespace audio_test

}  // namespace tumik
