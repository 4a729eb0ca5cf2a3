#include "platform/paths.h"

#include <algorithm>
#include <filesystem>

namespace tumik {

SplitPathResult SplitPath(const std::string& path) {
    const auto cut = path.rfind('/');
    if (cut == std::string::npos) return {};
    return {path.substr(0, cut), path.substr(cut + 1)};
}

std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

const char* const InstalledSoundsFromProgram = TUMIK_SOUNDS_FROM_PROGRAM;

namespace {

bool HoldsSounds(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / SoundMarkerFile, ignored);
}

}  // namespace

ProgramPlace LocateProgram(const std::string& programFolder) {
    // Sounds beside the program win: a build tree may sit where an installed data folder is reached.
    if (HoldsSounds(programFolder)) return {ProgramLayout::Unpacked, programFolder};
    const std::filesystem::path installed =
        (std::filesystem::path(programFolder) / InstalledSoundsFromProgram).lexically_normal();
    if (HoldsSounds(installed)) return {ProgramLayout::Installed, installed.string()};
    return {ProgramLayout::Unpacked, programFolder};
}

std::vector<std::string> XdgFolders(std::optional<std::string_view> value, std::string_view fallback) {
    const std::string_view list = value && !value->empty() ? *value : fallback;
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        std::string folder(list.substr(start, end - start));
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        if (!folder.empty() && folder[0] == '/') folders.push_back(std::move(folder));
        start = end + 1;
    }
    return folders;
}

}  // namespace tumik
