// Candidate moves: killer moves, the empty neighbours of stones, one fallback cell.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>

#include "ai/board.h"
#include "model/position.h"

namespace tumik {

// The moves a node tries, in order; the search takes them from the front.
struct CandidateList {
    static constexpr int Capacity = 5 + Position::CellCount + 1;
    Cell moves[Capacity];
    int count = 0;
};

inline void ClearCollection(CandidateList& list) { list.count = 0; }

constexpr int KillerRows = 20;
constexpr int KillerSlots = 5;

// Best moves of earlier nodes, one row per remaining depth 1..20, five slots each; a new
// table, as every computer move starts with, holds no move anywhere.
class KillerTable {
public:
    KillerTable();
    // Stores a node's best move in its depth's row, over the oldest slot.
    void Remember(int depth, const std::optional<Cell>& move);
    const std::optional<Cell>& Move(int depth, int slot) const {   // slot 1..5
        assert(depth >= 1 && depth <= KillerRows && slot >= 1 && slot <= KillerSlots);
        return moves_[depth][slot];
    }
    int NextSlot(int depth) const {   // the slot the next best move of depth overwrites
        assert(depth >= 1 && depth <= KillerRows);
        return next_[depth];
    }

private:
    std::optional<Cell> moves_[KillerRows + 1][KillerSlots + 1];   // [depth][slot], both 1-based
    std::uint8_t next_[KillerRows + 1];
};

void InitAITables();

namespace ai {
// A node's candidate list in two steps, so that a node cut off among its killers skips the
// rest: the killer part, then everything after it.
void GenerateKillerMoves(const Board& board, const KillerTable& killers, CandidateList& list, int depth);
void GenerateOtherMoves(const Board& board, CandidateList& list);
}  // namespace ai

}  // namespace tumik
