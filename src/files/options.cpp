#include "files/options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "audio/music.h"
#include "audio/sound.h"
#include "files/atomic_file.h"
#include "files/line_reader.h"
#include "files/paths.h"
#include "game/game.h"
#include "platform/host.h"

namespace {

constexpr const char* FileName = "options.ttt";
// Room for a label and a value with spaces around it, and on the music line for a full path:
// a longer line is none of ours, and the five lines bound what is read of any file put in
// the settings' place to a few kilobytes.
constexpr std::size_t MaxLineLength = 128;
constexpr std::size_t MaxMusicLineLength = PATH_MAX + MaxLineLength;
constexpr int MusicLine = 2;

std::string ProgramFolderOverride;

std::string TheProgramFolder() { return ProgramFolderOverride.empty() ? ProgramFolder() : ProgramFolderOverride; }

bool IsWritableFolder(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ConfigFolder() {
    const std::string xdg = Environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/tumik";
    const std::string home = Environment("HOME");
    return home.empty() ? "" : home + "/.config/tumik";
}

// An installed game cannot write beside itself, so its settings go to the user's folder.
std::string SettingsFolder() {
    const std::string program = TheProgramFolder();
    if (IsWritableFolder(program)) return program;
    const std::string config = ConfigFolder();
    return config.empty() ? program : config;
}

std::string Trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string UpperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool IsYes(const std::string& value) { return UpperCase(value.substr(0, 1)) == "Y"; }

const char* YesNo(bool on) { return on ? "Yes" : "No"; }

// The player-type code whose name equals value, ignoring case and surrounding spaces; -1 if none.
int PlayerTypeOf(const std::string& value) {
    const std::string wanted = UpperCase(Trim(value));
    for (int code = AIEasy; code <= Human; ++code)
        if (UpperCase(PlayerTypeNames[code]) == wanted) return code;
    return -1;
}

const std::string& NameOf(std::int32_t code) { return PlayerTypeNames[code >= AIEasy && code <= Human ? code : Human]; }

// A file in the program's folder is stored by its name alone; one elsewhere by its full
// path, which would otherwise be lost.
std::string StoredMusicFile() {
    const auto [folder, name] = SplitPath(MusicFile);
    return folder.empty() && name.empty() ? "" : folder == TheProgramFolder() ? name : MusicFile;
}

// A stored name that names no file, such as the empty one or "/", leaves no music file
// rather than a folder.
std::string ReadMusicFile(const std::string& value) {
    const std::string stored = Trim(value);
    if (stored.empty() || stored.back() == '/') return "";
    return stored[0] == '/' ? stored : TheProgramFolder() + "/" + stored;
}

// Applies line index (0..4) of the file; false when the line stops the reading.
bool ApplyLine(int index, const std::string& line, c_MoveList& players) {
    const std::size_t mark = line.find("= ");
    if (mark == std::string::npos || mark + 2 == line.size()) return false;
    const std::string value = line.substr(mark + 2);
    switch (index) {
    case 0: SoundEnabled = IsYes(value); return true;
    case 1: MusicEnabled = IsYes(value); return true;
    case 2: MusicFile = ReadMusicFile(value); return true;
    default: {
        const int code = PlayerTypeOf(value);
        if (code < 0) return false;
        (index == 3 ? players.XPlayer : players.OPlayer) = static_cast<PlayerType>(code);
        return true;
    }
    }
}

}  // namespace

void SetOptionsProgramFolder(const std::string& folder) { ProgramFolderOverride = folder; }

std::string OptionsPath() { return SettingsFolder() + "/" + FileName; }

std::string DialogFolder() {
    const std::string program = TheProgramFolder();
    const std::string home = Environment("HOME");
    return IsWritableFolder(program) || home.empty() ? program : home;
}

void SaveOptions(const c_MoveList& players) {
    const std::string path = OptionsPath();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string text = std::string("Sound enabled = ") + YesNo(SoundEnabled) + "\r\n" +
                             "Music enabled = " + YesNo(MusicEnabled) + "\r\n" +
                             "Music file = " + StoredMusicFile() + " \r\n" +
                             "First player = " + NameOf(players.XPlayer) + "\r\n" +
                             "Second player = " + NameOf(players.OPlayer) + "\r\n";
    WriteFileAtomically(path, text);
}

namespace {

// The file saving writes; until it exists, the one in the program's folder, where an
// administrator may have put defaults for an installed game.
std::string PathToRead() {
    const std::string path = OptionsPath();
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 || errno != ENOENT) return path;
    return TheProgramFolder() + "/" + FileName;
}

// True when all five lines were applied.
bool ReadOptionsFile(c_MoveList& players) {
    LineReader in(PathToRead());
    for (int index = 0; index < 5; ++index) {
        std::string line;
        if (in.Next(line, index == MusicLine ? MaxMusicLineLength : MaxLineLength) != LineRead::Ok) return false;
        if (!ApplyLine(index, line, players)) return false;
    }
    return true;
}

}  // namespace

void LoadOptions(c_MoveList& players) {
    const bool complete = ReadOptionsFile(players);
    // A hand-edited file may name two computer players; the game always keeps one side
    // human, as the player buttons do.
    if (players.XPlayer != Human && players.OPlayer != Human) players.OPlayer = Human;
    // With no file named there is nothing to try, and the sound options keep saying so.
    if (!complete || !MusicEnabled || MusicFile.empty()) return;
    MusicFileStatus = PlayMusicFile(MusicFile) ? "" : "Invalid file";
}
