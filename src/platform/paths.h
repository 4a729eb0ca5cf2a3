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

// The folder of the file at path as the file system names it: "." for a bare name, "/"
// for a file in the root.
std::string FolderOf(const std::string& path);
// The name after the last path separator; all of path when it has none.
std::string NameOf(const std::string& path);

}  // namespace tumik
