// Game record files (".mlf"), and games in the tournament format (".psq") by their name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/movelist.h"

namespace tumik {

// What reading a record file gave: the game, or the message that says why there is none.
struct RecordRead {
    std::optional<GameRecord> record;
    Position position;          // where Record's moves lead, checked while reading
    std::string failureMessage;   // "Error during opening", "Error in file header",
                                  // "Error in moves list" or "Turn #n is invalid!"
};

// The two kinds of record file: our moves list (".mlf") and the tournament format (".psq").
enum class RecordFormat { MovesList, Tournament };
// Tournament when path ends in ".psq", in any letter case.
RecordFormat FormatOfPath(std::string_view path);

// The file text of list in format; a tournament file has the players' names.
std::string RecordText(const GameRecord& list, RecordFormat format);
// Reads the bytes of a file in format; the record only when the whole text is good and every
// move of it can be played. A tournament file that does not name our player types
// (PsqGame::players) gives its record xPlayer and oPlayer, those of the game being played.
RecordRead ReadRecordText(std::string_view bytes, RecordFormat format, PlayerType xPlayer, PlayerType oPlayer);

// The same for a file, in the format its path names: false when the file cannot be created
// or written, "Error during opening" when it cannot be read.
bool WriteRecordFile(const std::string& path, const GameRecord& list);
RecordRead ReadRecordFile(const std::string& path, PlayerType xPlayer, PlayerType oPlayer);

}  // namespace tumik
