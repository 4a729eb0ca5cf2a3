#include "model/movelist.h"

#include <cassert>

#include "base/strings.h"

namespace tumik {

const std::array<std::string, 4> PlayerTypeNames = {"AI easy", "AI medium", "AI strong", "Human"};

const std::string& PlayerTypeName(std::int32_t type) {
    static const std::string none;
    return type >= 0 && type < static_cast<int>(PlayerTypeNames.size()) ? PlayerTypeNames[type] : none;
}

std::optional<PlayerType> PlayerTypeNamed(std::string_view name, LetterCase letters) {
    const auto spelled = [letters](std::string_view text) {
        return letters == LetterCase::Any ? Upper(text) : std::string(text);
    };
    const std::string wanted = spelled(name);
    for (int type = AIEasy; type <= Human; ++type)
        if (spelled(PlayerTypeNames[type]) == wanted) return static_cast<PlayerType>(type);
    return std::nullopt;
}

void GameRecord::AddMove() {
    moves.emplace_back();
    moves.back().number = static_cast<std::int16_t>(moves.size());
}

void GameRecord::AddTurn(const Position& pos, const Cell& cell) {
    assert(!moves.empty());
    MovePair& last = moves.back();
    (pos.turn == 0 ? last.xHalf : last.oHalf) = cell;
}

void GameRecord::Init(PlayerType xType, PlayerType oType) {
    xPlayer = xType;
    oPlayer = oType;
    ClearCollection(moves);
    AddMove();
}

std::vector<Cell> RecordedMarks(const GameRecord& list) {
    std::vector<Cell> marks;
    for (const MovePair& m : list.moves)
        for (const std::optional<Cell>& half : {m.xHalf, m.oHalf})
            if (half) marks.push_back(*half);
    return marks;
}

int ReplayRecord(const GameRecord& list, Position& pos) {
    pos.Clear();
    for (const MovePair& m : list.moves) {
        for (const std::optional<Cell>& half : {m.xHalf, m.oHalf}) {
            if (!half) continue;
            if (!pos.CanTurn(*half) || pos.CheckEnd().Over()) return m.number;
            pos.MakeFrom(pos, *half);
        }
    }
    return 0;
}

void PlayAndRecord(GameRecord& record, Position& pos, const Cell& cell) {
    const bool oMoves = pos.turn == 1;
    // AddTurn reads pos.turn, so it must see the position before the move.
    record.AddTurn(pos, cell);
    pos.MakeFrom(pos, cell);
    if (oMoves) record.AddMove();
}

}  // namespace tumik
