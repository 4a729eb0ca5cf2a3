// The fast computer player against the plain one written straight from its description.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/board.h"
#include "ai/cell_scans.h"
#include "ai/movegen.h"
#include "ai/reference/literal.h"
#include "selfplay.h"

namespace tumik {

namespace {

// The games are played once, on the first call, and the tests here share the result. InitAITables
// runs in the same initialiser, so the tables are filled before self-play starts.
const std::vector<Position>& Positions() {
    static const std::vector<Position> positions = [] {
        InitAITables();
        return aitest::SelfPlayPositions(18, 24);
    }();
    return positions;
}

// The other tests just loop over Positions(), so a short list, or one of openings alone, would let
// them pass while checking little.
TEST(Differential, EnoughVariedPositions) {
    ASSERT_GE(Positions().size(), 300u);
    int midGame = 0;
    for (const Position& p : Positions()) midGame += p.markCount >= 12;
    EXPECT_GE(midGame, 150);
}

TEST(Differential, SameEvaluationAndCandidates) {
    for (const Position& p : Positions()) {
        ASSERT_EQ(EvaluatePosition(p), literal::EvaluatePosition(p));
        for (int y = 1; y <= 15; ++y)
            for (int x = 1; x <= 15; ++x) {
                // The plain count takes row before column, unlike the rating functions below.
                ASSERT_EQ(CountFreeCells(p, {x, y}), literal::CountFreeCells(p, y, x));
                if (p.Field({x, y}) == 0) continue;
                ASSERT_EQ(RateHorStr(p, {x, y}), literal::RateHorStr(p, x, y));
                ASSERT_EQ(RateVerStr(p, {x, y}), literal::RateVerStr(p, x, y));
                ASSERT_EQ(RateSEStr(p, {x, y}), literal::RateSEStr(p, x, y));
                ASSERT_EQ(RateSWStr(p, {x, y}), literal::RateSWStr(p, x, y));
            }
        CandidateList fast, plain;
        // The plain generator holds its killer moves outside the call; resetting them matches the
        // empty KillerTable given to the fast one.
        literal::ResetKillerMoves();
        GenerateMoves(p, KillerTable{}, fast, 1);
        literal::GenerateMoves(p, plain, 1);
        // Vectors compare element by element, so the order of the candidates must agree too, not
        // just the set.
        ASSERT_EQ(std::vector<Cell>(fast.moves, fast.moves + fast.count),
                  std::vector<Cell>(plain.moves, plain.moves + plain.count));
    }
}

TEST(Differential, PlayedMoveByMoveCountsMatchAFreshCount) {
    // The counts kept up to date move by move equal those counted from scratch.
    for (const Position& p : Positions()) {
        const ai::Board b = ai::FromPosition(p);
        ai::LineCache lines;
        for (int cell = 0; cell < ai::Cells; ++cell) {
            if (b.cells[cell] != 0) continue;
            ai::Board child;
            ai::Play(lines, child, b, cell);
            ai::CodeCounts leaf;
            // Three routes to the same counts are compared: CountsAfter without a child board,
            // Play's update of the child, and FromPosition on the position after the move.
            ai::CountsAfter(lines, b, cell, leaf);
            ASSERT_EQ(std::memcmp(&leaf, &child.counts, sizeof leaf), 0);
            Position q;
            q.MakeFrom(p, Cell::At(cell));
            const ai::Board fresh = ai::FromPosition(q);
            ASSERT_EQ(std::memcmp(&child.counts, &fresh.counts, sizeof child.counts), 0);
            ASSERT_EQ(std::memcmp(child.stones, fresh.stones, sizeof child.stones), 0);
            ASSERT_EQ(child.cells, fresh.cells);
            ASSERT_EQ(child.free, fresh.free);
            ASSERT_EQ(child.turn, fresh.turn);
        }
    }
}

TEST(Differential, SameMoveValueAndRootCount) {
    // One engine serves all levels and positions, so a result swayed by an earlier search would
    // show up as a mismatch.
    SearchEngine engine;
    for (int level : {0, 1, 2}) {
        for (const Position& p : Positions()) {
            const SearchResult fast = engine.ChooseMove(p, level);
            const float value = fast.value;
            const std::optional<Cell> move = fast.move;
            const int total = fast.progressTotal;
            const auto nodes = fast.nodes;
            // The plain search returns just the value and leaves the move, total and node count in
            // variables of its namespace, to be read before the next search.
            const float plainValue = literal::SearchRootMove(p, level);
            ASSERT_EQ(move, (Cell{literal::AIMoveX, literal::AIMoveY})) << level;
            ASSERT_EQ(value, plainValue) << level;
            ASSERT_EQ(total, literal::AIProgressTotal) << level;
            ASSERT_EQ(nodes, literal::AISearchNodes) << level;
        }
    }
}

}  // namespace

}  // namespace tumik
