#include "audio/music.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "audio/device.h"

namespace tumik {

namespace {

// General MIDI sound fonts, the one we depend on first.
constexpr const char* SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Played once and then repeated ten times.
constexpr int TotalPlays = 11;
// The music sits 10 dB below full scale, the same for every file.
constexpr double FileVolumeDecibels = -10.0;
// No MIDI file comes near this; anything larger is not worth reading into memory.
constexpr std::size_t MaxFileBytes = 16 << 20;

bool FileExists(const char* path) { return std::ifstream(path).good(); }

bool ReadFile(const std::string& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > MaxFileBytes) return false;
    in.seekg(0);
    bytes.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(in.read(bytes.data(), size));
}

std::uint32_t LittleEndian32(std::string_view p) {
    const auto b = [&](int i) { return std::uint32_t(static_cast<unsigned char>(p[i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

}  // namespace

std::string_view MidiData(std::string_view file) {
    if (file.substr(0, 4) == "MThd") return file;
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "RMID") return {};
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t length = LittleEndian32(file.substr(at + 4, 4));
        if (length > file.size() - at - 8) return {};
        const std::string_view body = file.substr(at + 8, length);
        if (file.substr(at, 4) == "data") return body.substr(0, 4) == "MThd" ? body : std::string_view{};
        at += 8 + length + (length & 1);   // chunks are padded to an even length
    }
    return {};
}

namespace {

int FileVolume() {
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, FileVolumeDecibels / 20.0)));
}

}  // namespace

Music::~Music() { Release(); }

void Music::FreeCurrent() {
    if (current_) Mix_FreeMusic(current_);
    current_ = nullptr;
    currentBytes_.clear();
}

void Music::Init(AudioDevice& device) {
    if (playerReady_ || !device.Open()) return;
    if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0) return;
    for (const char* font : SoundFonts) {
        if (!FileExists(font)) continue;
        playerReady_ = Mix_SetSoundFonts(font) != 0;
        return;
    }
}

bool Music::Play(const std::string& path) {
    Stop();
    if (!playerReady_) return false;
    std::vector<char> bytes;
    if (!ReadFile(path, bytes)) return false;
    const std::string_view midi = MidiData({bytes.data(), bytes.size()});
    if (midi.size() < 14) return false;   // shorter than a MIDI header
    Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(midi.data(), static_cast<int>(midi.size())), MUS_MID, 1);
    if (!music) return false;
    FreeCurrent();
    current_ = music;
    currentBytes_ = std::move(bytes);
    Mix_VolumeMusic(FileVolume());
    return Mix_PlayMusic(current_, TotalPlays) == 0;
}

void Music::Stop() {
    if (playerReady_) Mix_HaltMusic();
}

void Music::Release() {
    Stop();
    FreeCurrent();
    playerReady_ = false;
}

}  // namespace tumik
