// Opening and saving game records: the file dialogs, their messages, and the game loaded.
#pragma once

#include <string>

#include "display/front_state.h"
#include "game/game.h"
#include "game/presentation.h"
#include "ui/session.h"

namespace tumik {

// Writes list to path, as a tournament file when path ends in ".psq"; shows "Can't create
// or write this file" through screen on failure.
void WriteGameRecord(Presentation& screen, const GameRecord& list, const std::string& path);
// Reads path (a tournament file when it ends in ".psq") and, when the whole file is good,
// makes it the flow's game; otherwise shows the matching message and leaves the game as it
// was. True on success.
bool ReadGameRecord(const GameFlow& flow, const std::string& path);
// Opens path as the open dialog opens the file chosen there: the game it holds, and the
// computer's move when that game leaves the computer to move; or the file's message and the
// game as it was. True when the game was opened.
bool OpenGameRecord(const GameFlow& flow, const std::string& path);
// The dialogs start from the session's last record and keep the one saved there.
void SaveGameDialog(Session& session);
void LoadGameRecord(Session& session);

}  // namespace tumik
