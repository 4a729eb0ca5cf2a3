// Games in the tournament manager's text format (".psq"): a size line, one "x,y,time" line
// per move with 1-based coordinates, then trailing lines such as the players' names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/movelist.h"

namespace tumik {

enum class PsqFault {
    None,
    Header,   // no size line, or a board other than 15 by 15
    Moves,    // a move line after the trailing lines began
};

struct PsqPlayers {
    PlayerType xPlayer;
    PlayerType oPlayer;
};

struct PsqGame {
    PsqFault fault = PsqFault::None;
    // The moves in numbered pairs, the last pair partly or wholly empty as in every
    // record; the player types are left at their defaults for the caller to set.
    GameRecord record;
    // The players when the two lines after the moves name our player types exactly as
    // PsqText writes them ("Human", "AI easy", ...) and at least one of them is a person, as
    // in every game we save; none for any other names, such as a tournament's engines.
    std::optional<PsqPlayers> players;
};

// Reads a whole file's text, its lines ending in LF, CR LF or a lone CR. The moves are not
// played: a move off the board, on an occupied cell or after the end is left for the replay
// of the record to find.
PsqGame ParsePsq(std::string_view text);
// The same for a file's lines, already split at their ends.
PsqGame ParsePsqLines(const std::vector<std::string>& lines);

// The text of list's moves, each with the time 0, then the two players' names; lines end
// in CR LF.
std::string PsqText(const GameRecord& list, const std::string& xName, const std::string& oName);

// True when path names a tournament file: it ends in ".psq", in any letter case.
bool IsPsqPath(std::string_view path);

}  // namespace tumik
