// Paths as the files, the dialogs and the sound window use them.
#pragma once

#include <string>

struct SplitPathResult {
    std::string Folder;
    std::string Name;
};
// Splits at the last path separator; both parts empty when there is none.
SplitPathResult SplitPath(const std::string& path);
