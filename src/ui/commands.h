// The command dispatcher behind every control.
#pragma once

#include <cstdint>
#include <string>

struct SavedSettings {
    std::string MusicFileStatus;
    bool MusicEnabled = false;
    std::string MusicFile;
    bool SoundEnabled = false;
    std::int32_t XPlayer = 3;
    std::int32_t OPlayer = 1;
};
extern SavedSettings Saved;   // SavedMusicFileStatus ... SavedOPlayer

void ExecuteCommand(std::int32_t code);

struct SplitPathResult {
    std::string Folder;
    std::string Name;
};
// Splits at the last path separator; both parts empty when there is none.
SplitPathResult SplitPath(const std::string& path);
