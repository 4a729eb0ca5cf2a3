// Positions for the computer player's tests.
#pragma once

#include <vector>

#include "support/boards.h"

namespace aitest {

// Places the runs and gives the move to O when X has one stone more, else to X.
inline c_Position Board(const std::vector<boards::Run>& runs) {
    c_Position p;
    boards::Place(p, runs);
    int balance = 0;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) balance -= p.Field({x, y});
    p.Turn = balance > 0 ? 1 : 0;
    return p;
}

}  // namespace aitest
