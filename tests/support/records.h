// Looking at a record's moves in tests.
#pragma once

#include <string>
#include <vector>

#include "model/movelist.h"

// Every filled half of a record in playing order, and whether its pairs are numbered 1..n
// with only the last one open.
inline std::vector<c_Turn> Halves(const c_MoveList& list) {
    std::vector<c_Turn> halves;
    for (const c_Move& m : list.Moves) {
        if (m.XHalf.x != -1) halves.push_back({m.XHalf.x, m.XHalf.y});
        if (m.OHalf.x != -1) halves.push_back({m.OHalf.x, m.OHalf.y});
    }
    return halves;
}

inline bool WellFormedPairs(const c_MoveList& list) {
    if (list.Moves.empty() || list.Moves.back().OHalf.x != -1) return false;
    for (std::size_t i = 0; i < list.Moves.size(); ++i) {
        const c_Move& m = list.Moves[i];
        if (m.Number != static_cast<int>(i + 1)) return false;
        if (i + 1 < list.Moves.size() && (m.XHalf.x == -1 || m.OHalf.x == -1)) return false;
        if (m.XHalf.x == -1 && m.OHalf.x != -1) return false;
    }
    return true;
}

inline std::string TurnsText(const std::vector<c_Turn>& turns) {
    std::string text;
    for (const c_Turn& t : turns) text += std::to_string(t.x) + "," + std::to_string(t.y) + " ";
    return text;
}
