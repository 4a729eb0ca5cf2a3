#include "platform/file_filter.h"

#include <cctype>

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

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter) {
    std::vector<FileFilterEntry> entries;
    if (filter.empty()) return entries;
    const std::vector<std::string> fields = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        FileFilterEntry entry{fields[i], {}};
        for (const std::string& p : Split(fields[i + 1], ';'))
            if (!Trim(p).empty()) entry.patterns.push_back(Trim(p));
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
