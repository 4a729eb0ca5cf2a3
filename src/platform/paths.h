// Paths as the files, the dialogs and the sound window use them.
#pragma once

#include <string>

namespace tumik {

struct SplitPathResult {
    std::string folder;
    std::string name;
};
// Splits at the last path separator; both parts empty when there is none.
SplitPathResult SplitPath(const std::string& path);

}  // namespace tumik
