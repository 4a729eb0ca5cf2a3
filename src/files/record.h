// Game record files (".mlf"), and games in the tournament format (".psq") by their name.
#pragma once

#include <optional>
#include <string>

#include "model/movelist.h"

namespace tumik {

// What reading a record file gave: the game, or the message that says why there is none.
struct RecordRead {
    std::optional<GameRecord> record;
    Position position;          // where Record's moves lead, checked while reading
    std::string failureMessage;   // "Error during opening", "Error in file header",
                                  // "Error in moves list" or "Turn #n is invalid!"
};

// Writes list to path, as a tournament file with the players' names when path ends in
// ".psq"; false when the file cannot be created or written.
bool WriteRecordFile(const std::string& path, const GameRecord& list);
// Reads path (a tournament file when it ends in ".psq"); the record only when the whole
// file is good and every move of it can be played. A tournament file names no player
// types, so its record takes xPlayer and oPlayer, those of the game being played.
RecordRead ReadRecordFile(const std::string& path, PlayerType xPlayer, PlayerType oPlayer);

}  // namespace tumik
