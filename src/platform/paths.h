// Paths as the files, the dialogs and the sound window use them, and where the game's own
// files are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumik {

struct SplitPathResult {
    std::string folder;
    std::string name;
};
// Splits at the last path separator; both parts empty when there is none.
SplitPathResult SplitPath(const std::string& path);

// The folder of the file at path as the file system names it: "." for a bare name, "/"
// for a file in the root.
std::string FolderOf(const std::string& path);
// The name after the last path separator; all of path when it has none.
std::string NameOf(const std::string& path);

// The installed sounds' folder relative to the installed program's folder, set by the build
// from the install folders ("../../share/tumik" in the usual layout).
extern const char* const InstalledSoundsFromProgram;
// The file by which the sounds' folder is known: the first sound effect, which every copy
// of the game has.
constexpr const char* SoundMarkerFile = "X.wav";

// How this copy of the game was put on the machine. A build tree or an unpacked folder has
// its sounds beside the program; an install has them in the data folder that
// InstalledSoundsFromProgram leads to, and none beside the program.
enum class ProgramLayout { Unpacked, Installed };

struct ProgramPlace {
    ProgramLayout layout = ProgramLayout::Unpacked;
    std::string soundFolder;   // the program's own folder unless installed
};

// The layout of the game whose program lives in programFolder, told by where its sounds are.
// With its sounds nowhere it counts as unpacked, and loading them reports them missing.
ProgramPlace LocateProgram(const std::string& programFolder);

// The folders of an XDG search path such as $XDG_CONFIG_DIRS, in their order: value split at
// ':', trailing separators dropped and relative entries ignored; fallback's folders when
// value is unset or empty.
std::vector<std::string> XdgFolders(std::optional<std::string_view> value, std::string_view fallback);
// A raw getenv() result may be null, which no string_view can hold: pass Environment(name).
std::vector<std::string> XdgFolders(const char* value, std::string_view fallback) = delete;

}  // namespace tumik
