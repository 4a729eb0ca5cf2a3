#include "platform/paths.h"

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

}  // namespace tumik
