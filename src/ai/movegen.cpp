#include "ai/movegen.h"

#include <bit>
#include <cstring>

#include "ai/board.h"

namespace tumik {

namespace {

void Append(CandidateList& list, int cell) {
    assert(list.count < CandidateList::Capacity);
    list.moves[list.count++] = Cell::At(cell);
}

// The empty cell with the most empty cells along its lines, first in spiral order on ties;
// the counts are kept in spiral order, so that is the first maximum. On a crowded board
// every count is 0 and nothing is appended: the neighbourhood part is never empty while
// an empty cell touches a stone.
void AppendFallback(const ai::Board& board, CandidateList& list) {
    int best = 0;
    for (std::int8_t c : board.free) best = c > best ? c : best;   // 0 on a stone
    if (best == 0) return;
    const auto* first = static_cast<const std::int8_t*>(std::memchr(board.free.data(), best, board.free.size()));
    Append(list, ai::Geo().spiral[first - board.free.data()]);
}

}  // namespace

void InitAITables() { ai::Geo(); }

KillerTable::KillerTable() {
    for (int d = 0; d <= KillerRows; ++d) {
        for (int s = 0; s <= KillerSlots; ++s) moves_[d][s] = std::nullopt;
        next_[d] = 1;
    }
}

void KillerTable::Remember(int depth, const std::optional<Cell>& move) {
    assert(depth >= 1 && depth <= KillerRows);
    moves_[depth][next_[depth]] = move;
    next_[depth] = static_cast<std::uint8_t>(next_[depth] % KillerSlots + 1);
}

namespace ai {

void GenerateKillerMoves(const Board& board, const KillerTable& killers, CandidateList& list, int depth) {
    ClearCollection(list);
    for (int s = 1; s <= KillerSlots; ++s) {
        const std::optional<Cell>& k = killers.Move(depth, s);
        if (k && board.cells[k->Index()] == 0) list.moves[list.count++] = *k;
    }
}

void GenerateOtherMoves(const Board& board, CandidateList& list) {
    // Every empty cell touching a stone, once, at its first stone in reading order, unless
    // it is already listed as a killer.
    bool listed[Cells] = {};
    for (int i = 0; i < list.count; ++i) listed[list.moves[i].Index()] = true;
    const Geometry& g = Geo();
    for (int row = 0; row < 15; ++row)
        for (unsigned bits = board.stones[0][row] | board.stones[1][row]; bits; bits &= bits - 1) {
            const int c = row * 15 + std::countr_zero(bits);
            for (int i = 1; i <= 8; ++i) {
                const int n = g.neighbour[c][i];
                if (n < 0 || board.cells[n] != 0 || listed[n]) continue;
                listed[n] = true;
                Append(list, n);
            }
        }
    AppendFallback(board, list);
}

}  // namespace ai

}  // namespace tumik
