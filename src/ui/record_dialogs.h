// Opening and saving game records: the file dialogs, their messages, and the game loaded.
#pragma once

#include <string>

// Writes the game's record to path, as a tournament file when path ends in ".psq"; shows
// "Can't create or write this file" on failure.
void WriteGameRecord(const std::string& path);
// Reads path (a tournament file when it ends in ".psq") and, when the whole file is good,
// makes it the current game; otherwise shows the matching message and leaves the game as
// it was. True on success.
bool ReadGameRecord(const std::string& path);
void SaveGameDialog();
void LoadGameRecord();
