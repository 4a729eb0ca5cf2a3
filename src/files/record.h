// Game record files (".mlf"), and games in the tournament format (".psq") by their name.
#pragma once

#include <string>

#include "game/game.h"

extern std::string LastRecordPath;

// Writes list to path, as a tournament file when path ends in ".psq"; shows "Can't
// create or write this file" on failure.
void WriteGameRecord(const c_MoveList& list, const std::string& path);
// Reads path (a tournament file when it ends in ".psq") and, when the whole file is good,
// makes it the current game; otherwise shows the matching message and leaves the game as
// it was. True on success.
bool ReadGameRecord(GameState& game, const std::string& path);
void SaveGameDialog(const c_MoveList& list);
void LoadGameRecord(GameState& game);
