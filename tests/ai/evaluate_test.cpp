/*
 * Checks the line ratings and the evaluation of a whole position against values worked out by
 * hand. Boards are laid out from runs, each a start cell, a step, a length and a colour (-1 X, 1
 * O). The ratings are tested per stone and direction; the evaluation is then tested as seen by the
 * side to move, which some tests switch through turn on the same board.
 */
#include <gtest/gtest.h>

#include "ai/cell_scans.h"
#include "setup.h"

namespace tumik {

using aitest::Board;
using boards::Run;

namespace {

// The lone stone's colour score, step by step in double and stored in single precision.
float LoneStoneScore() {
    // The casts round to float after each step, because the test compares exactly: 0.125 + 0.06 -
    // 0.01 gives about 0.175.
    float s = static_cast<float>(1 * 0.125);
    s = static_cast<float>(s + 3 * 0.02);
    s = static_cast<float>(s + -1 * 0.01);
    return s;
}

TEST(Evaluate, LoneCentreStone) {
    Position p = Board({{{8, 8}, 0, 0, 1, -1}});
    for (auto rate : {RateHorStr, RateVerStr, RateSEStr, RateSWStr}) EXPECT_EQ(rate(p, {8, 8}), 2);
    const float x = LoneStoneScore();
    // The mover's score minus the opponent's, plus 0.2 for the move: about 0.025 here, and 0.375
    // once X is to move.
    EXPECT_EQ(EvaluatePosition(p), static_cast<float>(0.0 - x + 0.2));   // O to move
    p.turn = 0;
    EXPECT_EQ(EvaluatePosition(p), static_cast<float>(x - 0.0 + 0.2));
    EXPECT_NEAR(EvaluatePosition(p), 0.375, 1e-6);
}

struct CodeCase {
    const char* name;
    std::vector<Run> runs;
    Cell cell;
    std::uint8_t hor;
};

// A run is rated at its first stone and its later stones give 0, so it counts once. Room matters
// as well: three stones from column 1 with the opponent at column 6 have five cells and rate 5;
// with the opponent at column 5 only four cells are left, no five fits, and the rating is 0.
TEST(Evaluate, HorizontalLineCodes) {
    const std::vector<CodeCase> cases = {
        {"edge stone is limited", {{{1, 5}, 0, 0, 1, -1}}, {1, 5}, 1},
        {"four shut at both ends", {{{4, 5}, 1, 0, 4, -1}, {{3, 5}, 0, 0, 1, 1}, {{8, 5}, 0, 0, 1, 1}}, {4, 5}, 0},
        {"two before a gap is open", {{{5, 8}, 1, 0, 2, -1}, {{8, 8}, 0, 0, 1, -1}}, {5, 8}, 4},
        {"second stone of a run", {{{5, 8}, 1, 0, 2, -1}, {{8, 8}, 0, 0, 1, -1}}, {6, 8}, 0},
        {"stone after the gap", {{{5, 8}, 1, 0, 2, -1}, {{8, 8}, 0, 0, 1, -1}}, {8, 8}, 2},
        {"six in a row", {{{2, 3}, 1, 0, 6, 1}}, {2, 3}, 9},
        {"inside six", {{{2, 3}, 1, 0, 6, 1}}, {3, 3}, 0},
        {"three in a room of five", {{{1, 2}, 1, 0, 3, 1}, {{6, 2}, 0, 0, 1, -1}}, {1, 2}, 5},
        {"three in a room of four", {{{1, 2}, 1, 0, 3, 1}, {{5, 2}, 0, 0, 1, -1}}, {1, 2}, 0},
        {"open four", {{{6, 9}, 1, 0, 4, -1}}, {6, 9}, 8},
        {"room full but blocked after", {{{2, 9}, 1, 0, 4, -1}, {{6, 9}, 0, 0, 1, 1}}, {2, 9}, 7},
    };
    for (const CodeCase& c : cases) {
        const Position p = Board(c.runs);
        EXPECT_EQ(RateHorStr(p, c.cell), c.hor) << c.name;
    }
}

TEST(Evaluate, DirectionsFollowTheirSteps) {
    // One run per direction, each shut at its far end by the board's edge.
    const Position p = Board({{{15, 1}, -1, 1, 2, 1}, {{3, 14}, 0, 1, 2, -1}, {{1, 14}, 1, 1, 2, -1}});
    EXPECT_EQ(RateSWStr(p, {15, 1}), 3);
    EXPECT_EQ(RateVerStr(p, {3, 14}), 3);
    EXPECT_EQ(RateSEStr(p, {1, 14}), 0);   // a diagonal of two cells
    // Across the row this stone has just a gap and then X's stone at (1, 14), so it rates like
    // "stone after the gap" above.
    EXPECT_EQ(RateHorStr(p, {3, 14}), 2);
}

TEST(Evaluate, FoursDecide) {
    // X (to move after O's extra stone below) with a limited four, O with an open four.
    Position both = Board({{{1, 2}, 1, 0, 4, -1}, {{4, 6}, 1, 0, 4, 1}, {{12, 12}, 0, 0, 1, 1}});
    both.turn = 0;
    // Whoever is to move completes five first, so both turns give 1.
    EXPECT_EQ(EvaluatePosition(both), 1.0f);
    both.turn = 1;
    EXPECT_EQ(EvaluatePosition(both), 1.0f);

    Position openFour = Board({{{4, 6}, 1, 0, 4, 1}, {{12, 12}, 1, 0, 3, -1}});
    openFour.turn = 0;
    // X can block just one end of O's open four, and a three does not win in time.
    EXPECT_EQ(EvaluatePosition(openFour), -1.0f);

    Position limitedFour = Board({{{1, 6}, 1, 0, 4, 1}, {{12, 12}, 1, 0, 3, -1}});
    // At the edge this four has a single completing cell, (5, 6), which X can block, so the value
    // must stay strictly between the decided ones.
    limitedFour.turn = 0;
    const float v = EvaluatePosition(limitedFour);
    EXPECT_GT(v, -1.0f);
    EXPECT_LT(v, 1.0f);
}

// Three directions are shut by the neighbouring stones, and the SW diagonal through the corner is
// a single cell.
TEST(Evaluate, WalledCornerStoneIsDead) {
    for (int v : {-1, 1}) {
        const Position walled = Board({{{1, 1}, 0, 0, 1, v}, {{2, 1}, 0, 0, 1, -v}, {{1, 2}, 0, 0, 1, -v}, {{2, 2}, 0, 0, 1, -v}});
        for (auto rate : {RateHorStr, RateVerStr, RateSEStr, RateSWStr}) EXPECT_EQ(rate(walled, {1, 1}), 0) << v;
    }
}

}  // namespace

}  // namespace tumik
