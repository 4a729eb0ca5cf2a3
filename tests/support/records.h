// Looking at a record's moves in tests.
#pragma once

#include <string>
#include <vector>

#include "model/movelist.h"

namespace tumik {

// Whether the pairs of a record are numbered 1..n with only the last one open.
inline bool WellFormedPairs(const GameRecord& list) {
    if (list.moves.empty() || list.moves.back().oHalf) return false;
    for (std::size_t i = 0; i < list.moves.size(); ++i) {
        const MovePair& m = list.moves[i];
        if (m.number != static_cast<int>(i + 1)) return false;
        if (i + 1 < list.moves.size() && (!m.xHalf || !m.oHalf)) return false;
        if (!m.xHalf && m.oHalf) return false;
    }
    return true;
}

// A record as the game keeps it after these moves, played by two humans.
inline GameRecord RecordOf(const std::vector<Cell>& moves) {
    GameRecord record;
    record.Init(Human, Human);
    Position position;
    for (const Cell& cell : moves) PlayAndRecord(record, position, cell);
    return record;
}

inline std::string TurnsText(const std::vector<Cell>& turns) {
    std::string text;
    for (const Cell& t : turns) text += std::to_string(t.x) + "," + std::to_string(t.y) + " ";
    return text;
}

}  // namespace tumik
