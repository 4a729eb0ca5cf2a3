#include "model/movelist.h"

#include <cassert>

const std::array<std::string, 4> PlayerTypeNames = {"AI easy", "AI medium", "AI strong", "Human"};

const std::string& PlayerTypeName(std::int32_t type) {
    static const std::string none;
    return type >= 0 && type < static_cast<int>(PlayerTypeNames.size()) ? PlayerTypeNames[type] : none;
}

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

int ReplayRecord(const c_MoveList& list, c_Position& pos) {
    pos.Clear();
    for (const c_Move& m : list.Moves) {
        const c_Turn halves[2] = {m.XHalf, m.OHalf};
        for (const c_Turn& T : halves) {
            if (T.x == -1) continue;
            if (!pos.CanTurn(T) || pos.CheckEnd().Over()) return m.Number;
            pos.MakeFrom(pos, T);
        }
    }
    return 0;
}
