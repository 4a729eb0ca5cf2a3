/*
 * Answers questions about a single Position by way of the search's own code: most calls build a
 * whole ai::Board or gather one line's masks, then hand over to the ai functions. Nothing is kept
 * between calls, so each pays the full cost again.
 */
#include "ai/cell_scans.h"

#include <cassert>

#include "ai/board.h"
#include "ai/evaluate.h"

namespace tumik {

namespace {

// The cell must hold a stone, as its value decides which stones are own and which are enemy.
std::uint8_t RateStr(const Position& p, const Cell& at, int d) {
    const ai::Geometry& g = ai::Geo();
    const int cell = at.Index();
    const ai::Line& line = g.lines[g.lineOf[d][cell]];
    const int v = p.Field(at);
    unsigned own = 0, opp = 0;
    for (int k = 0, c = line.start; k < line.length; ++k, c += line.step) {
        const int f = p.Field(Cell::At(c));
        if (f == v) own |= 1u << k;
        if (f == -v) opp |= 1u << k;
    }
    // Only the first stone of a run gets its code: with stones on places 3, 4 and 5 of an
    // otherwise empty row, place 3 gives 6, the others 0.
    return ai::LineCode(own, opp, line.length, g.posOf[d][cell]);
}

}  // namespace

std::uint8_t RateHorStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 0); }
std::uint8_t RateVerStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 1); }
std::uint8_t RateSEStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 2); }
std::uint8_t RateSWStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 3); }

float EvaluatePosition(const Position& position) { return ai::Evaluate(ai::FromPosition(position).counts, position.turn); }

void GenerateMoves(const Position& position, const KillerTable& killers, CandidateList& list, int depth) {
    const ai::Board board = ai::FromPosition(position);
    ai::GenerateKillerMoves(board, killers, list, depth);
    ai::GenerateOtherMoves(board, list);
}

bool NeighboursEmpty(const Position& position, const Cell& cell, int n) {
    assert(n >= 0 && n <= 8);
    // Offset 0 is the cell itself, so an occupied cell gives false even with n = 0.
    for (int i = 0; i <= n; ++i) {
        const Cell at{cell.x + NeighbourOffsets[i][0], cell.y + NeighbourOffsets[i][1]};
        if (Position::OnBoard(at) && position.Field(at) != 0) return false;
    }
    return true;
}

std::int16_t CountFreeCells(const Position& position, const Cell& cell) {
    return static_cast<std::int16_t>(ai::FreeCells(ai::FromPosition(position), cell.Index()));
}

}  // namespace tumik
