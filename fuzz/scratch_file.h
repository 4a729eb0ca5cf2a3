// A file in a private scratch folder, for readers that take a path: each input is written
// there before the reader runs. The folder goes when the fuzz program ends.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tumik {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumik-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& Path() const { return folder_; }

    // Replaces the file name in the folder with the bytes; returns its path.
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const std::string path = folder_ + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
        return path;
    }

private:
    std::string folder_;
};

}  // namespace tumik
