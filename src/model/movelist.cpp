#include "model/movelist.h"

const std::array<std::string, 4> PlayerTypeNames = {"AI easy", "AI medium", "AI strong", "Human"};

void c_MoveList::AddMove() {
    Moves.emplace_back();
    Moves.back().Number = static_cast<std::int16_t>(Moves.size());
}

void c_MoveList::AddTurn(const c_Position& pos, int y, int x) {
    c_Move& last = Moves.back();
    if (pos.Turn == 0) {
        last.XHalf.x = static_cast<std::int16_t>(x);
        last.XHalf.y = static_cast<std::int16_t>(y);
    } else {
        last.OHalf.x = static_cast<std::int16_t>(x);
        last.OHalf.y = static_cast<std::int16_t>(y);
    }
}

void c_MoveList::Init(std::int32_t P1, std::int32_t P2) {
    XPlayer = P1;
    OPlayer = P2;
    ClearCollection(Moves);
    AddMove();
}

int ReplayRecord(const c_MoveList& list, c_Position& pos) {
    pos.Clear();
    for (const c_Move& m : list.Moves) {
        const c_Turn halves[2] = {{m.XHalf.x, m.XHalf.y}, {m.OHalf.x, m.OHalf.y}};
        for (const c_Turn& T : halves) {
            if (T.x == -1) continue;
            if (!pos.CanTurn(T) || pos.CheckEnd().Over()) return m.Number;
            pos.MakeFrom(pos, T);
        }
    }
    return 0;
}
