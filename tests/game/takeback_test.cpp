#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "model/movelist.h"

namespace tumik {

namespace {

struct TakeBackCase {
    const char* name;
    PlayerType xType, oType;
    std::vector<Cell> bothHuman;   // played first as if both sides were human
    std::vector<Cell> clicks;      // then played with the real player types
    int removed;
    bool gameOverBefore;
};

const TakeBackCase cases[] = {
    {"humans_one_mark", Human, Human, {{8, 8}, {9, 9}, {10, 10}}, {}, 1, false},
    {"humans_empty_board", Human, Human, {}, {}, 0, false},
    {"computer_answer_goes_with_the_move", Human, AIEasy, {}, {{8, 8}}, 2, false},
    {"after_human_five", Human, AIMedium, xFourInRow8, {{8, 8}}, 1, true},
    {"after_computer_five", Human, AIStrong, oBlockedFour, {{15, 15}}, 2, true},
    {"lone_computer_opening_stays", AIEasy, Human, {}, {}, 0, false},
    {"computer_x_answer_goes_with_the_move", AIMedium, Human, {}, {{1, 1}}, 2, false},
    {"after_human_o_five", AIEasy, Human,
     {{2, 1}, {1, 15}, {3, 1}, {3, 15}, {4, 1}, {5, 15}, {5, 1}, {7, 15}}, {{6, 1}}, 1, true},
};

class TakeBackTable : public FlowTest, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(TakeBackTable, LeavesAHumanToMoveOnTheRebuiltPosition) {
    const TakeBackCase& c = GetParam();
    Play(c.xType, c.oType, c.bothHuman, c.clicks);
    ASSERT_EQ(game.gameOver, c.gameOverBefore);

    const std::vector<Cell> before = RecordedMarks(game.record);
    const Position positionBefore = game.position;
    const std::int32_t phaseBefore = game.phase;
    screen.calls.clear();
    TakeBack(flow);

    const std::vector<Cell> after = RecordedMarks(game.record);
    ASSERT_EQ(after.size() + c.removed, before.size());
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
    if (c.removed == 0) {
        EXPECT_EQ(screen.Trace(), "");
        EXPECT_EQ(game.phase, phaseBefore);
        EXPECT_EQ(game.position.markCount, positionBefore.markCount);
        return;
    }
    EXPECT_EQ(screen.Trace(), "ResetMovesListScroll DrawScene@1 PresentScene");
    // The position is exactly the remaining record played from an empty board.
    Position expected;
    for (const Cell& cell : after) expected.MakeFrom(expected, cell);
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) ASSERT_EQ(game.position.Field({x, y}), expected.Field({x, y})) << y << "," << x;
    EXPECT_EQ(game.position.markCount, expected.markCount);
    EXPECT_EQ(game.position.turn, expected.turn);
    // The record keeps its shape: numbered pairs, the last one open.
    for (size_t i = 0; i < game.record.moves.size(); ++i) EXPECT_EQ(game.record.moves[i].number, static_cast<int>(i + 1));
    EXPECT_EQ(game.record.moves.back().oHalf, std::nullopt);
    EXPECT_EQ(game.record.moves.size(), after.size() / 2 + 1);
    EXPECT_EQ(game.panelShowsX, game.position.turn == 0);
    EXPECT_EQ(game.panelShowsX ? game.record.xPlayer : game.record.oPlayer, Human);
    EXPECT_FALSE(game.gameOver);
    EXPECT_EQ(game.phase, 1);
}

INSTANTIATE_TEST_SUITE_P(Game, TakeBackTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Not "TakeBack", which would hide the function of that name.
using TakeBackGame = FlowTest;

TEST_F(TakeBackGame, RepeatsDownToTheStartAndPlayResumes) {
    NewGame(Human, AIEasy);
    PlayHumanMove(flow, {8, 8});
    PlayHumanMove(flow, {2, 2});
    ASSERT_EQ(game.position.markCount, 4);
    TakeBack(flow);
    TakeBack(flow);
    EXPECT_EQ(game.position.markCount, 0);
    TakeBack(flow);
    EXPECT_EQ(game.position.markCount, 0);
    PlayHumanMove(flow, {8, 8});
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_TRUE(game.panelShowsX);
}

struct TakeBackToCase {
    const char* name;
    PlayerType xType, oType;
    std::vector<Cell> clicks;
    int marks;   // kept
};

const TakeBackToCase takeBackToCases[] = {
    {"humans_three_marks", Human, Human, {{8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}}, 2},
    {"humans_to_the_start", Human, Human, {{8, 8}, {9, 9}, {10, 10}}, 0},
    {"computer_answers_go_with_their_moves", Human, AIEasy, {{8, 8}, {2, 2}, {14, 14}}, 2},
    {"computer_x_past_its_opening", AIMedium, Human, {{1, 1}, {15, 15}}, 1},
    {"after_a_five", Human, Human, {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}, {5, 1}, {7, 8}, {7, 1}, {8, 8}}, 4},
};

class TakeBackToTable : public ::testing::TestWithParam<TakeBackToCase> {};

TEST_P(TakeBackToTable, LeavesWhatRepeatedTakeBacksLeaveWithOneFrame) {
    const TakeBackToCase& c = GetParam();
    FlowGame byOneGame, atOnceGame;
    for (FlowGame* g : {&byOneGame, &atOnceGame}) g->Play(c.xType, c.oType, {}, c.clicks);
    GameState &byOne = byOneGame.game, &atOnce = atOnceGame.game;
    const GameFlow &byOneFlow = byOneGame.flow, &flow = atOnceGame.flow;
    Recorder& screen = atOnceGame.screen;
    while (byOne.position.markCount > c.marks) TakeBack(byOneFlow);
    ASSERT_EQ(byOne.position.markCount, c.marks);
    screen.calls.clear();
    TakeBackTo(flow, c.marks);
    EXPECT_EQ(screen.Trace(), "ResetMovesListScroll DrawScene@1 PresentScene");
    EXPECT_EQ(RecordedMarks(atOnce.record), RecordedMarks(byOne.record));
    EXPECT_EQ(atOnce.record.moves.size(), byOne.record.moves.size());
    ASSERT_EQ(atOnce.takenBack.size(), byOne.takenBack.size());
    for (size_t i = 0; i < byOne.takenBack.size(); ++i) EXPECT_EQ(atOnce.takenBack[i], byOne.takenBack[i]) << i;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) EXPECT_EQ(atOnce.position.Field({x, y}), byOne.position.Field({x, y}));
    EXPECT_EQ(atOnce.position.turn, byOne.position.turn);
    EXPECT_EQ(atOnce.panelShowsX, byOne.panelShowsX);
    EXPECT_FALSE(atOnce.gameOver);
    EXPECT_EQ(atOnce.phase, PhaseHumanMove);
    EXPECT_TRUE(CanRedo(atOnce));

    // Taking back to where the game stands changes nothing and draws nothing.
    screen.calls.clear();
    TakeBackTo(flow, c.marks);
    EXPECT_EQ(screen.Trace(), "");
    EXPECT_EQ(atOnce.takenBack.size(), byOne.takenBack.size());
}

INSTANTIATE_TEST_SUITE_P(Game, TakeBackToTable, ::testing::ValuesIn(takeBackToCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tumik
