#include <gtest/gtest.h>

#include <cmath>

#include "flow_fixture.h"
#include "support/boards.h"

namespace tumik {

namespace {

// The calls of the set-up are cleared, so that a trace holds only the test's own.
class Flow : public FlowTest {
protected:
    void SetUp() override { game.winner = 7; }

    void NewGame(PlayerType xType, PlayerType oType) {
        FlowGame::NewGame(xType, oType);
        screen.calls.clear();
    }
    void PlayBoth(const std::vector<Cell>& moves) {
        FlowGame::PlayBoth(moves);
        screen.calls.clear();
    }
};

TEST_F(Flow, InitGameRunsTheStartUpInOrder) {
    struct Probe : Recorder {
        using Recorder::Recorder;
        std::vector<std::string> seen;
        void InitInterface() override { Look("InitInterface"); }
        void InitMusic() override { Look("InitMusic"); }
        void InitSound() override { Look("InitSound"); }
        void LoadSettings() override {
            Look("LoadSettings");
            game.record.xPlayer = AIStrong;   // as a settings file would
        }
        void Look(const std::string& step) {
            seen.push_back(step +
                           (game.phase == 1 && game.position.markCount == 0 && game.record.moves.size() == 1 ? " reset" : ""));
        }
    } probe{game};
    game.phase = PhaseGameOver;
    game.position.Field({1, 1}) = 1;
    game.position.markCount = 1;
    game.record.AddMove();
    InitGame(GameFlow{game, probe, engine});
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"InitInterface reset", "InitMusic reset", "InitSound reset",
                                                     "LoadSettings reset"}));
    EXPECT_EQ(game.record.xPlayer, AIStrong);
    EXPECT_EQ(game.record.oPlayer, AIMedium);
    EXPECT_TRUE(game.panelShowsX);
    EXPECT_FALSE(game.gameOver);
}

TEST_F(Flow, TablesHoldNamesAndTheOpeningCurve) {
    EXPECT_EQ(PlayerTypeNames, (std::array<std::string, 4>{"AI easy", "AI medium", "AI strong", "Human"}));
    EXPECT_EQ(WindowOpenCurve[12], 37.5f);
    EXPECT_FLOAT_EQ(WindowOpenCurve[6], 10.9834957f);   // 37.5 * (1 - cos 45 degrees)
    EXPECT_FLOAT_EQ(WindowOpenCurve[1], 0.32081770f);
    for (int i = 2; i <= 12; ++i) EXPECT_GT(WindowOpenCurve[i], WindowOpenCurve[i - 1]);
}

TEST_F(Flow, HumanMoveSoundsAnimatesThenRecordsThenPlays) {
    NewGame(Human, Human);
    PlayHumanMove(flow, {9, 8});
    EXPECT_EQ(screen.Trace(),
              "ResetMovesListScroll PlaySoundX AnimateNewX DrawScene@3 PresentScene PumpEvents "
              "ResetMovesListScroll DrawScene@3 PresentScene");
    ASSERT_EQ(screen.calls.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen.calls[i].halves, 0) << screen.calls[i].name;
        EXPECT_EQ(screen.calls[i].marks, 0) << screen.calls[i].name;
    }
    EXPECT_EQ(screen.calls[2].cell.y, 8);
    EXPECT_EQ(screen.calls[2].cell.x, 9);
    EXPECT_EQ(screen.calls[3].halves, 1);
    EXPECT_EQ(screen.calls[3].marks, 1);
    EXPECT_EQ(game.position.Field({9, 8}), -1);
    EXPECT_EQ(game.phase, 1);
    EXPECT_FALSE(game.panelShowsX);
}

TEST_F(Flow, HumansAlternateOneMarkPerClick) {
    NewGame(Human, Human);
    const std::vector<Cell> moves = {{8, 8}, {9, 9}, {1, 15}, {15, 1}, {2, 2}};
    for (size_t i = 0; i < moves.size(); ++i) {
        PlayHumanMove(flow, moves[i]);
        EXPECT_EQ(game.position.Field(moves[i]), i % 2 == 0 ? -1 : 1);
        EXPECT_EQ(RecordedHalves(game.record), static_cast<int>(i + 1));
        EXPECT_EQ(game.record.moves.size(), i / 2 + (i % 2 == 1 ? 2 : 1));
        EXPECT_EQ(game.panelShowsX, i % 2 == 1);
        EXPECT_EQ(game.phase, 1);
    }
    EXPECT_EQ(game.record.moves[2].xHalf, (Cell{2, 2}));
    EXPECT_EQ(game.record.moves[1].oHalf, (Cell{15, 1}));
}

// The frame before the search shows the computer thinking for an X answer, not for an O one.
TEST_F(Flow, ComputerAnswerOrderDependsOnItsSide) {
    struct Case { PlayerType x, o; int row, col; const char* trace; };
    const Case cases[] = {
        {Human, AIMedium, 8, 8,
         "ResetMovesListScroll PlaySoundX AnimateNewX DrawScene@3 PresentScene PumpEvents "
         "DrawScene@3 PresentScene PumpEvents Search PlaySoundO AnimateNewO "
         "ResetMovesListScroll DrawScene@3 PresentScene"},
        {AIEasy, Human, 1, 1,
         "ResetMovesListScroll PlaySoundO AnimateNewO DrawScene@3 PresentScene PumpEvents "
         "DrawScene@2 PresentScene PumpEvents Search PlaySoundX AnimateNewX "
         "ResetMovesListScroll DrawScene@3 PresentScene"},
    };
    for (const Case& c : cases) {
        NewGame(c.x, c.o);
        const int before = game.position.markCount;
        PlayHumanMove(flow, {c.col, c.row});
        EXPECT_EQ(screen.Trace(), c.trace);
        for (const Call& call : screen.calls)
            if (call.searching) {
                EXPECT_EQ(call.phase, 2) << call.name;
            }
        EXPECT_EQ(game.position.markCount, before + 2);
        EXPECT_EQ(RecordedHalves(game.record), game.position.markCount);
        EXPECT_EQ(game.panelShowsX, game.position.turn == 0);
        EXPECT_EQ(game.panelShowsX, c.x == Human);
        EXPECT_EQ(game.phase, 1);
        EXPECT_FALSE(game.gameOver);
        // The answer is sounded and animated before it is recorded.
        const Call& answer = screen.calls[screen.calls.size() - 4];
        EXPECT_EQ(answer.halves, before + 1);
        EXPECT_EQ(game.position.Field(answer.cell), c.x == Human ? 1 : -1);
    }
}

TEST_F(Flow, ComputerXOpensInTheCentre) {
    game.record.Init(AIStrong, Human);
    StartNewGame(flow);
    EXPECT_EQ(screen.Trace(), "DrawScene@1 PresentScene Search PlaySoundX AnimateNewX");
    EXPECT_EQ(game.position.markCount, 1);
    EXPECT_EQ(game.position.Field({8, 8}), -1);
    EXPECT_EQ(game.record.moves.size(), 1u);
    ASSERT_TRUE(game.record.moves[0].xHalf);
    EXPECT_EQ(game.record.moves[0].xHalf, (Cell{8, 8}));
    EXPECT_FALSE(game.panelShowsX);
    EXPECT_EQ(game.phase, 1);
}

TEST_F(Flow, HumanFiveEndsTheGameWithoutAnAnswer) {
    NewGame(Human, AIMedium);
    PlayBoth(xFourInRow8);
    PlayHumanMove(flow, {8, 8});
    EXPECT_EQ(screen.Trace(),
              "ResetMovesListScroll PlaySoundX AnimateNewX PlayGameEndSound DrawScene@0 PresentScene");
    EXPECT_EQ(game.winner, -1);
    EXPECT_EQ(game.phase, 0);
    EXPECT_TRUE(game.gameOver);
    EXPECT_TRUE(game.panelShowsX);
    EXPECT_EQ(game.position.markCount, 9);
    EXPECT_EQ(game.record.moves.size(), 5u);
}

TEST_F(Flow, ComputerFiveWinsForTheComputer) {
    NewGame(Human, AIStrong);
    PlayBoth(oBlockedFour);
    PlayHumanMove(flow, {15, 15});
    EXPECT_EQ(game.position.Field({6, 3}), 1);
    EXPECT_EQ(game.winner, 1);
    EXPECT_EQ(game.phase, 0);
    EXPECT_TRUE(game.gameOver);
    EXPECT_FALSE(game.panelShowsX);   // still names O, who made the five
    EXPECT_EQ(game.record.moves.size(), 6u);
    ASSERT_TRUE(game.record.moves[4].oHalf);
    EXPECT_EQ(game.record.moves[4].oHalf->x, 6);
    const std::string trace = screen.Trace();
    EXPECT_EQ(trace.substr(trace.rfind("PlaySoundO")),
              "PlaySoundO AnimateNewO PlayGameEndSound DrawScene@0 PresentScene");
}

TEST_F(Flow, FullBoardWithoutFiveIsADraw) {
    NewGame(Human, Human);
    const std::vector<Cell> moves = boards::DrawGameMoves();
    ASSERT_EQ(moves.size(), 225u);
    for (size_t i = 0; i + 1 < moves.size(); ++i) {
        PlayHumanMove(flow, moves[i]);
        ASSERT_EQ(game.phase, 1) << "move " << i + 1;
    }
    PlayHumanMove(flow, moves.back());
    EXPECT_EQ(game.winner, 0);
    EXPECT_EQ(game.phase, 0);
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.record.moves.size(), 113u);
}

TEST_F(Flow, NewGameAfterAFinishedGameKeepsThePlayers) {
    NewGame(Human, AIEasy);
    PlayBoth(xFourInRow8);
    PlayHumanMove(flow, {8, 8});
    ASSERT_TRUE(game.gameOver);
    StartNewGame(flow);
    EXPECT_EQ(game.record.xPlayer, Human);
    EXPECT_EQ(game.record.oPlayer, AIEasy);
    EXPECT_EQ(game.position.markCount, 0);
    EXPECT_EQ(RecordedHalves(game.record), 0);
    EXPECT_EQ(game.record.moves.size(), 1u);
    EXPECT_FALSE(game.gameOver);
    EXPECT_TRUE(game.panelShowsX);
    EXPECT_EQ(game.phase, 1);
}

TEST_F(Flow, ContinueAfterLoadLetsOnlyAWaitingComputerMove) {
    struct Case { PlayerType o; bool over; const char* trace; };
    const Case cases[] = {
        {AIEasy, false,
         "DrawScene@2 PresentScene PumpEvents Search PlaySoundO AnimateNewO "
         "ResetMovesListScroll DrawScene@3 PresentScene"},
        {Human, false, ""},
        {AIEasy, true, ""},
    };
    for (const Case& c : cases) {
        NewGame(Human, Human);
        PlayBoth({{8, 8}});
        game.record.oPlayer = c.o;
        if (c.over) {
            game.gameOver = true;
            game.phase = PhaseGameOver;
        }
        const int before = game.position.markCount;
        ContinueAfterLoad(flow);
        EXPECT_EQ(screen.Trace(), c.trace);
        const bool moved = *c.trace != 0;
        EXPECT_EQ(game.position.markCount, before + moved);
        EXPECT_EQ(game.panelShowsX, moved);
        EXPECT_EQ(game.phase, c.over ? 0 : 1);
    }
}

}  // namespace

}  // namespace tumik
