// The file-type filters of the file dialogs, written "Description|*.a;*.b|Other|*.*".
#pragma once

#include <string>
#include <vector>

namespace tumik {

struct FileFilterEntry {
    std::string description;
    std::vector<std::string> patterns;   // as written, without surrounding blanks
};

// Description and pattern alternate; a description left without a pattern is dropped,
// and so is an entry without any pattern.
std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter);

// A glob that matches the pattern in any letter case: "*.mid" becomes "*.[mM][iI][dD]";
// "*.*" matches every file, as it does in such filters, and becomes "*".
std::string CaseInsensitiveGlob(const std::string& pattern);

}  // namespace tumik
