#include "platform/file_filter.h"

#include <cctype>

#include "base/strings.h"

namespace tumik {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter) {
    std::vector<FileFilterEntry> entries;
    if (filter.empty()) return entries;
    const std::vector<std::string> fields = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        FileFilterEntry entry{fields[i], {}};
        for (const std::string& p : Split(fields[i + 1], ';'))
            if (const std::string_view pattern = Trim(p); !pattern.empty()) entry.patterns.emplace_back(pattern);
        if (!entry.patterns.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::string CaseInsensitiveGlob(const std::string& pattern) {
    // "*.*" is every file in these filters, a name without a dot included.
    if (pattern == "*.*") return "*";
    std::string glob;
    for (unsigned char c : pattern) {
        if (std::isalpha(c)) {
            glob += '[';
            glob += static_cast<char>(std::tolower(c));
            glob += static_cast<char>(std::toupper(c));
            glob += ']';
        } else {
            glob += static_cast<char>(c);
        }
    }
    return glob;
}

}  // namespace tumik
