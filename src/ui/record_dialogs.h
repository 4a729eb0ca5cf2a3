// Opening and saving game records: the file dialogs, their messages, and the game loaded.
#pragma once

#include <string>

#include "display/front_state.h"
#include "game/game.h"

namespace tumik {

// Writes list to path, as a tournament file when path ends in ".psq"; shows "Can't create
// or write this file" on failure.
void WriteGameRecord(const GameRecord& list, const std::string& path);
// Reads path (a tournament file when it ends in ".psq") and, when the whole file is good,
// makes it game; otherwise shows the matching message and leaves game as it was. True on
// success.
bool ReadGameRecord(GameState& game, const std::string& path);
// Opens path as the open dialog opens the file chosen there: the game it holds, and the
// computer's move when that game leaves the computer to move; or the file's message and the
// game as it was. True when the game was opened.
bool OpenGameRecord(GameState& game, const std::string& path);
// The dialogs start from front's last record and keep the one saved there.
void SaveGameDialog(FrontState& front, const GameRecord& list);
void LoadGameRecord(const FrontState& front, GameState& game);

}  // namespace tumik
