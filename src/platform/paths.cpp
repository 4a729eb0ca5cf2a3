#include "platform/paths.h"

namespace tumik {

SplitPathResult SplitPath(const std::string& path) {
    const auto cut = path.rfind('/');
    if (cut == std::string::npos) return {};
    return {path.substr(0, cut), path.substr(cut + 1)};
}

}  // namespace tumik
