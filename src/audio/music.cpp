#include "audio/music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "audio/device.h"
#include "base/strings.h"
#include "platform/environment.h"
#include "platform/paths.h"

namespace tumik {

namespace {

// Soundfonts known to hold a General MIDI set, in a data folder: FluidSynth's own default,
// then Debian's, the one we depend on first.
constexpr const char* KnownSoundFonts[] = {
    "soundfonts/default.sf2",
    "sounds/sf2/TimGM6mb.sf2",
    "sounds/sf2/default-GM.sf2",
    "sounds/sf2/FluidR3_GM.sf2",
};
// The folders of a data folder that distributions put soundfonts in, Debian's first.
constexpr const char* SoundFontFolders[] = {"sounds/sf2", "soundfonts"};

// Played once and then repeated ten times.
constexpr int TotalPlays = 11;
// The music sits 10 dB below full scale, the same for every file.
constexpr double FileVolumeDecibels = -10.0;
// No MIDI file comes near this; anything larger is not worth reading into memory.
constexpr std::size_t MaxFileBytes = 16 << 20;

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

// A soundfont the mixer can be given: a file, and no ';', which would split the mixer's list.
bool UsableSoundFont(const std::filesystem::path& path) {
    std::error_code ignored;
    return path.string().find(';') == std::string::npos && std::filesystem::is_regular_file(path, ignored);
}

bool HasSoundFontExtension(const std::filesystem::path& path) { return Upper(path.extension().string()) == ".SF2"; }

// The .sf2 files of folder, by name.
std::vector<std::filesystem::path> SoundFontsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> fonts;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (HasSoundFontExtension(it->path()) && UsableSoundFont(it->path())) fonts.push_back(it->path());
    std::sort(fonts.begin(), fonts.end());
    return fonts;
}

}  // namespace

SoundFontSearch SystemSoundFontSearch() {
    SoundFontSearch search;
    if (const auto named = Environment("TUMIK_SOUNDFONT"); named && !named->empty()) search.named = std::string(*named);
    search.dataFolders = XdgFolders(Environment("XDG_DATA_DIRS"), "/usr/local/share:/usr/share");
    // A session's own list may leave the system's folder out; the soundfont packages install there.
    if (std::find(search.dataFolders.begin(), search.dataFolders.end(), "/usr/share") == search.dataFolders.end())
        search.dataFolders.push_back("/usr/share");
    return search;
}

std::optional<std::string> FindSoundFont(const SoundFontSearch& search) {
    if (search.named && UsableSoundFont(*search.named)) return search.named;
    for (const std::string& folder : search.dataFolders)
        for (const char* known : KnownSoundFonts)
            if (UsableSoundFont(std::filesystem::path(folder) / known)) return (std::filesystem::path(folder) / known).string();
    for (const std::string& folder : search.dataFolders)
        for (const char* fonts : SoundFontFolders)
            if (const auto found = SoundFontsIn(std::filesystem::path(folder) / fonts); !found.empty())
                return found.front().string();
    return std::nullopt;
}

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
    const auto font = FindSoundFont(SystemSoundFontSearch());
    if (font) playerReady_ = Mix_SetSoundFonts(font->c_str()) != 0;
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
