// Positions for the computer player's tests.
#pragma once

#include <vector>

#include "support/boards.h"

namespace tumik {

namespace aitest {

// Places the runs and gives the move to O when X has one stone more, else to X.
inline Position Board(const std::vector<boards::Run>& runs) {
    Position p;
    boards::Place(p, runs);
    int balance = 0;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) balance -= p.Field({x, y});
    p.turn = balance > 0 ? 1 : 0;
    return p;
}

}  // namespace aitest

}  // namespace tumik
