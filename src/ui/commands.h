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

// The changes made in an open sound-options or game-settings window, undone as its
// "Cancel" does, without closing it: for leaving the program with the window open.
void DiscardPopUpChanges();
