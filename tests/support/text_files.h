// Whole text files, as the tests write and read them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tumik {

// Lines joined with CR LF, each line ended.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The bytes of the file at path; empty when it cannot be read.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tumik
