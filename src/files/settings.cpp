#include "files/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>

#include "base/strings.h"
#include "files/atomic_file.h"
#include "files/line_reader.h"
#include "platform/environment.h"
#include "platform/paths.h"

namespace tumik {

namespace {

constexpr const char* FileName = "options.ttt";
// Room for a label and a value with spaces around it, and on the music line for a full path:
// a longer line is none of ours, and the five lines bound what is read of any file put in
// the settings' place to a few kilobytes.
constexpr std::size_t MaxLineLength = 128;
constexpr std::size_t MaxMusicLineLength = PATH_MAX + MaxLineLength;
constexpr int MusicLine = 2;

bool IsWritableFolder(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

// The user's configuration folder of the game; empty when the environment names none.
std::string ConfigFolder() {
    const std::string xdg(Environment("XDG_CONFIG_HOME").value_or(""));
    if (!xdg.empty() && xdg[0] == '/') return xdg + "/tumik";
    const std::string home(Environment("HOME").value_or(""));
    return home.empty() ? "" : home + "/.config/tumik";
}

enum class SettingsPlace { ProgramFolder, UserFolder };

// An installed game writes nothing under its install folders, also when root runs it; any
// other keeps its settings beside itself while it can write there.
SettingsPlace PlaceOf(const std::string& program) {
    if (LocateProgram(program).layout == ProgramLayout::Installed) return SettingsPlace::UserFolder;
    return IsWritableFolder(program) || ConfigFolder().empty() ? SettingsPlace::ProgramFolder
                                                               : SettingsPlace::UserFolder;
}

std::optional<std::string> SettingsFolder(const std::string& program) {
    if (PlaceOf(program) == SettingsPlace::ProgramFolder) return program;
    const std::string config = ConfigFolder();
    if (config.empty()) return std::nullopt;
    return config;
}

bool IsYes(const std::string& value) { return Upper(value.substr(0, 1)) == "Y"; }

const char* YesNo(bool on) { return on ? "Yes" : "No"; }

// A code that is no player type is written as "Human", which reads back.
const std::string& WrittenPlayerName(std::int32_t code) {
    return PlayerTypeName(code >= AIEasy && code <= Human ? code : Human);
}

// A file in the program's folder is stored by its name alone; one elsewhere by its full
// path, which would otherwise be lost.
std::string StoredMusicFile(const std::string& musicFile, const std::string& program) {
    const auto [folder, name] = SplitPath(musicFile);
    return folder.empty() && name.empty() ? "" : folder == program ? name : musicFile;
}

// A stored name that names no file, such as the empty one or "/", leaves no music file
// rather than a folder.
std::string ReadMusicFile(const std::string& stored, const std::string& program) {
    if (stored.empty() || stored.back() == '/') return "";
    return stored[0] == '/' ? stored : program + "/" + stored;
}

// Applies line index (0..4) of the file to settings; false when the line stops the reading.
bool ApplyLine(int index, const std::string& line, const std::string& program, Settings& settings) {
    const std::size_t mark = line.find("= ");
    if (mark == std::string::npos || mark + 2 == line.size()) return false;
    // White space around a value is no part of it, whichever line it is on.
    const std::string value(Trim(std::string_view(line).substr(mark + 2)));
    switch (index) {
    case 0: settings.soundEnabled = IsYes(value); return true;
    case 1: settings.musicEnabled = IsYes(value); return true;
    case 2: settings.musicFile = ReadMusicFile(value, program); return true;
    default: {
        // People edit this file by hand: a player's name is read in any letter case.
        const auto type = PlayerTypeNamed(value, LetterCase::Any);
        if (!type) return false;
        (index == 3 ? settings.xPlayer : settings.oPlayer) = *type;
        return true;
    }
    }
}

}  // namespace

std::optional<std::string> SettingsPath(const std::string& program) {
    const auto folder = SettingsFolder(program);
    if (!folder) return std::nullopt;
    return *folder + "/" + FileName;
}

std::string DialogFolder(const std::string& program) {
    const std::string home(Environment("HOME").value_or(""));
    return PlaceOf(program) == SettingsPlace::ProgramFolder || home.empty() ? program : home;
}

bool WriteSettings(const std::string& program, const Settings& settings) {
    const auto path = SettingsPath(program);
    if (!path) return false;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ignored);
    const std::string text = std::string("Sound enabled = ") + YesNo(settings.soundEnabled) + "\r\n" +
                             "Music enabled = " + YesNo(settings.musicEnabled) + "\r\n" +
                             "Music file = " + StoredMusicFile(settings.musicFile, program) + " \r\n" +
                             "First player = " + WrittenPlayerName(settings.xPlayer) + "\r\n" +
                             "Second player = " + WrittenPlayerName(settings.oPlayer) + "\r\n";
    return WriteFileAtomically(*path, text);
}

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// The file saving writes; until the user has one, the defaults an administrator put in the
// system's configuration folders or beside the program.
std::string PathToRead(const std::string& program) {
    const auto own = SettingsPath(program);
    if (own && Exists(*own)) return *own;
    if (PlaceOf(program) == SettingsPlace::UserFolder) {
        for (const std::string& folder : XdgFolders(Environment("XDG_CONFIG_DIRS"), "/etc/xdg")) {
            const std::string defaults = folder + "/tumik/" + FileName;
            if (Exists(defaults)) return defaults;
        }
    }
    return program + "/" + FileName;
}

// current with the lines of in applied.
SettingsRead ReadSettingsLines(LineReader& in, const std::string& program, const Settings& current) {
    SettingsRead read{current, false};
    for (int index = 0; index < 5; ++index) {
        std::string line;
        if (in.Next(line, index == MusicLine ? MaxMusicLineLength : MaxLineLength) != LineRead::Ok) return read;
        if (!ApplyLine(index, line, program, read.values)) return read;
    }
    read.complete = true;
    return read;
}

}  // namespace

SettingsRead ReadSettings(const std::string& program, const Settings& current) {
    LineReader in = LineReader::OfFile(PathToRead(program));
    return ReadSettingsLines(in, program, current);
}

SettingsRead ReadSettingsText(std::string_view text, const std::string& program, const Settings& current) {
    LineReader in(text);
    return ReadSettingsLines(in, program, current);
}

}  // namespace tumik
