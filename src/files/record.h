// Game record files (".mlf").
#pragma once

#include <string>

extern std::string LastRecordPath;

// Writes MoveList to path; shows "Can't create or write this file" on failure.
void WriteGameRecord(const std::string& path);
// Reads path and, when the whole file is good, makes it the current game; otherwise
// shows the matching message and leaves the game as it was. True on success.
bool ReadGameRecord(const std::string& path);
void SaveGameDialog();
void LoadGameRecord();
