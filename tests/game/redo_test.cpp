#include <gtest/gtest.h>

#include "flow_fixture.h"

namespace tumik {

namespace {

// Everything the record writer puts in a file: the players, then every pair's number and
// halves.
std::vector<int> RecordFields(const GameRecord& list) {
    const auto half = [](const std::optional<Cell>& h) { return h ? h->Index() : -1; };
    std::vector<int> out = {list.xPlayer, list.oPlayer};
    for (const MovePair& m : list.moves) out.insert(out.end(), {m.number, half(m.xHalf), half(m.oHalf)});
    return out;
}

std::vector<int> PositionFields(const Position& pos) {
    std::vector<int> out = {pos.markCount, pos.turn};
    for (int y = 1; y <= Position::Size; ++y)
        for (int x = 1; x <= Position::Size; ++x) out.push_back(pos.Field({x, y}));
    return out;
}

// The sounds and mark animations among calls, in order, with their cells.
std::vector<std::string> SoundsAndAnimations(const std::vector<Call>& calls) {
    std::vector<std::string> out;
    for (const Call& c : calls)
        if (c.name.starts_with("PlaySound") || c.name.starts_with("AnimateNew") || c.name == "PlayGameEndSound")
            out.push_back(c.name + ' ' + std::to_string(c.cell.y) + ',' + std::to_string(c.cell.x));
    return out;
}

using RedoGame = FlowTest;

struct RedoCase {
    const char* name;
    PlayerType xType, oType;
    std::vector<Cell> bothHuman;
    std::vector<Cell> clicks;
    int takeBacks;
    std::vector<int> marksPerRedo;   // the marks each Redo brings back, in order
};

const RedoCase redoCases[] = {
    {"humans_one_mark_each", Human, Human, {}, {{8, 8}, {9, 9}, {10, 10}}, 3, {1, 1, 1}},
    {"computer_answer_comes_back_with_its_move", Human, AIEasy, {}, {{8, 8}, {2, 2}}, 2, {2, 2}},
    {"computer_x_answer_past_its_opening", AIMedium, Human, {}, {{1, 1}}, 2, {2}},
    {"human_five_after_computer_answers", Human, AIMedium, xFourInRow8, {{8, 8}}, 3, {2, 2, 1}},
    {"computer_five_with_the_move_it_answered", Human, AIStrong, oBlockedFour, {{15, 15}}, 1, {2}},
};

class RedoTable : public RedoGame, public ::testing::WithParamInterface<RedoCase> {};

TEST_P(RedoTable, BringsBackTheSameGameAndShowsItAsBefore) {
    const RedoCase& c = GetParam();
    Play(c.xType, c.oType, c.bothHuman, c.clicks);
    const std::vector<int> record = RecordFields(game.record);
    const std::vector<int> position = PositionFields(game.position);
    const bool over = game.gameOver;
    const auto winner = game.winner;
    const bool panelShowsX = game.panelShowsX;
    const std::vector<std::string> played = SoundsAndAnimations(screen.calls);

    for (int i = 0; i < c.takeBacks; ++i) TakeBack(flow);
    const int marksTakenBack = static_cast<int>(position[0]) - game.position.markCount;
    screen.calls.clear();
    for (size_t i = 0; i < c.marksPerRedo.size(); ++i) {
        ASSERT_TRUE(CanRedo(game)) << "redo " << i + 1;
        const int before = game.position.markCount;
        Redo(flow);
        EXPECT_EQ(game.position.markCount - before, c.marksPerRedo[i]) << "redo " << i + 1;
        EXPECT_EQ(RecordedHalves(game.record), game.position.markCount);
        if (!game.gameOver) {
            EXPECT_EQ(game.panelShowsX ? game.record.xPlayer : game.record.oPlayer, Human) << "redo " << i + 1;
            EXPECT_EQ(game.phase, PhaseHumanMove);
        }
    }
    EXPECT_FALSE(CanRedo(game));

    EXPECT_EQ(RecordFields(game.record), record);
    EXPECT_EQ(PositionFields(game.position), position);
    EXPECT_EQ(game.gameOver, over);
    EXPECT_EQ(game.panelShowsX, panelShowsX);
    EXPECT_EQ(game.phase, over ? PhaseGameOver : PhaseHumanMove);
    if (over) {
        EXPECT_EQ(game.winner, winner);
    }
    // The marks brought back are sounded and animated as they were when first played.
    const std::vector<std::string> tail(played.end() - (2 * marksTakenBack + over), played.end());
    EXPECT_EQ(SoundsAndAnimations(screen.calls), tail);
    for (const Call& call : screen.calls)
        if (call.name.starts_with("AnimateNew")) {
            EXPECT_EQ(call.halves, call.marks) << "recorded before its animation";
        }
}

INSTANTIATE_TEST_SUITE_P(Game, RedoTable, ::testing::ValuesIn(redoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedoGame, EachRedoneMarkIsShownBeforeTheNext) {
    Play(Human, AIEasy, {}, {{8, 8}});
    TakeBack(flow);
    screen.calls.clear();
    Redo(flow);
    EXPECT_EQ(screen.Trace(),
              "ResetMovesListScroll PlaySoundX AnimateNewX DrawScene@3 PresentScene PumpEvents "
              "PlaySoundO AnimateNewO DrawScene@3 PresentScene PumpEvents "
              "ResetMovesListScroll DrawScene@3 PresentScene");
}

// What makes the taken-back moves another line of play, after two marks of a game between
// humans were taken back.
struct ForgetCase {
    const char* name;
    void (*act)(const GameFlow&);
};

const ForgetCase forgetCases[] = {
    {"human_move", [](const GameFlow& f) { PlayHumanMove(f, {1, 1}); }},
    {"computer_move",
     [](const GameFlow& f) {
         f.game.record.oPlayer = AIEasy;   // O is to move
         ContinueAfterLoad(f);
         f.game.record.oPlayer = Human;
     }},
    {"new_game", [](const GameFlow& f) { StartNewGame(f); }},
    {"loaded_record",
     [](const GameFlow& f) {
         GameRecord list;
         list.Init(Human, Human);
         list.AddTurn(Position{}, {8, 8});
         f.game.record = list;
         ReplayRecord(f.game.record, f.game.position);
         SettleReplayedGame(f);
     }},
};

class ForgetTable : public RedoGame, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgetTable, LeavesNothingToRedo) {
    Play(Human, Human, {}, {{8, 8}, {9, 9}, {10, 10}});
    TakeBack(flow);
    TakeBack(flow);
    ASSERT_TRUE(CanRedo(game));
    GetParam().act(flow);
    EXPECT_FALSE(CanRedo(game));
    const std::vector<int> record = RecordFields(game.record);
    screen.calls.clear();
    Redo(flow);
    EXPECT_EQ(screen.Trace(), "");
    EXPECT_EQ(RecordFields(game.record), record);
}

INSTANTIATE_TEST_SUITE_P(Game, ForgetTable, ::testing::ValuesIn(forgetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedoGame, DoesNothingWithoutATakeBackOrOnceTheGameIsOver) {
    struct Case { const char* name; int takeBacks; bool over; };
    const Case cases[] = {{"nothing_taken_back", 0, false}, {"game_over", 1, true}};
    for (const Case& c : cases) {
        Play(Human, Human, {}, {{8, 8}, {9, 9}});
        for (int i = 0; i < c.takeBacks; ++i) TakeBack(flow);
        if (c.over) {
            game.gameOver = true;
            game.phase = PhaseGameOver;
        }
        const std::vector<int> record = RecordFields(game.record);
        screen.calls.clear();
        EXPECT_FALSE(CanRedo(game)) << c.name;
        Redo(flow);
        EXPECT_EQ(screen.Trace(), "") << c.name;
        EXPECT_EQ(RecordFields(game.record), record) << c.name;
    }
}

}  // namespace

}  // namespace tumik
