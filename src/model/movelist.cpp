#include "model/movelist.h"

#include <cassert>

void c_MoveList::AddMove() {
    Moves.emplace_back();
    Moves.back().Number = static_cast<std::int16_t>(Moves.size());
}

void c_MoveList::AddTurn(const c_Position& pos, const c_Turn& cell) {
    assert(!Moves.empty());
    c_Move& last = Moves.back();
    (pos.Turn == 0 ? last.XHalf : last.OHalf) = cell;
}

void c_MoveList::Init(PlayerType P1, PlayerType P2) {
    XPlayer = P1;
    OPlayer = P2;
    ClearCollection(Moves);
    AddMove();
}
