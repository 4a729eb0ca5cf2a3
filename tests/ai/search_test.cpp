#include <gtest/gtest.h>

#include <vector>

#include "ai/movegen.h"
#include "ai/search.h"
#include "setup.h"

namespace tumik {

using aitest::Board;

namespace {

class Search : public ::testing::Test {
protected:
    void SetUp() override { InitAITables(); }
    float RootValue(const Position& p, int level) { return engine.ChooseMove(p, level).value; }

    SearchEngine engine;
};

TEST_F(Search, LevelsSetDepthAndExtension) {
    const int expected[5][3] = {{0, 2, 0}, {1, 2, 1}, {2, 3, 0}, {3, 2, 1}, {-7, 2, 1}};
    for (const auto& e : expected) {
        const SearchLevel level = LevelOf(e[0]);
        EXPECT_EQ(level.depth, e[1]) << e[0];
        EXPECT_EQ(level.extension, e[2]) << e[0];
    }
}

TEST_F(Search, EmptyBoardOpensInTheCentre) {
    for (int level : {0, 1, 2}) EXPECT_EQ(engine.ChooseMove(Position{}, level).move, (Cell{8, 8})) << level;
}

TEST_F(Search, AnswerToTheCentreStone) {
    const Position p = Board({{{8, 8}, 0, 0, 1, -1}});
    EXPECT_EQ(engine.ChooseMove(p, 0).move, (Cell{6, 9}));
    EXPECT_EQ(engine.ChooseMove(p, 1).move, (Cell{6, 9}));
    EXPECT_EQ(engine.ChooseMove(p, 2).move, (Cell{7, 7}));
    EXPECT_NEAR(RootValue(p, 0), -0.016, 1e-6);
    EXPECT_NEAR(RootValue(p, 2), -0.2, 1e-6);
}

struct FourCase {
    const char* name;
    std::vector<boards::Run> runs;
    Cell five;
    int level;
    double value;
};

TEST_F(Search, CompletesABlockedFour) {
    // O's four in column 8 is shut below, so its completion (column 8, row 7) is the second candidate;
    // the four in row 8 is completed far down the list, outside the extended seven.
    const std::vector<boards::Run> column = {{{8, 8}, 0, 1, 4, 1}, {{8, 12}, 0, 0, 1, -1}, {{1, 14}, 2, 0, 4, -1}};
    const std::vector<boards::Run> row = {{{8, 8}, 1, 0, 4, 1}, {{7, 8}, 0, 0, 1, -1}, {{1, 14}, 2, 0, 4, -1}};
    const std::vector<FourCase> cases = {
        {"column, easy", column, Cell{8, 7}, 0, 1.01},  {"column, medium", column, Cell{8, 7}, 1, 1.02},
        {"column, strong", column, Cell{8, 7}, 2, 1.02}, {"row, easy", row, Cell{12, 8}, 0, 1.01},
        {"row, medium", row, Cell{12, 8}, 1, 1.01},      {"row, strong", row, Cell{12, 8}, 2, 1.02},
    };
    for (const FourCase& c : cases) {
        const Position p = Board(c.runs);
        ASSERT_EQ(p.turn, 1) << c.name;
        EXPECT_EQ(engine.ChooseMove(p, c.level).move, c.five) << c.name;
        EXPECT_EQ(RootValue(p, c.level), static_cast<float>(c.value)) << c.name;
    }
}

TEST_F(Search, BlocksTheOpponentsFour) {
    // X's four in row 8 is shut on the left by O; O has nothing to match it.
    const Position p = Board({{{8, 8}, 1, 0, 4, -1}, {{7, 8}, 0, 0, 1, 1}, {{1, 14}, 0, 0, 1, 1}, {{15, 14}, 0, 0, 1, 1}});
    ASSERT_EQ(p.turn, 1);
    for (int level : {0, 1, 2}) EXPECT_EQ(engine.ChooseMove(p, level).move, (Cell{12, 8})) << level;
}

TEST_F(Search, OpenFourWinsWithTheFirstCandidate) {
    const Position p = Board({{{8, 8}, 1, 0, 4, 1}, {{1, 14}, 2, 0, 5, -1}});
    ASSERT_EQ(p.turn, 1);
    for (int level : {0, 1, 2}) {
        EXPECT_EQ(engine.ChooseMove(p, level).move, (Cell{7, 7})) << level;
        EXPECT_GT(engine.ChooseMove(p, level).progressTotal, 1);   // more than one candidate, yet the first wins
        EXPECT_EQ(RootValue(p, level), 1.0f) << level;
    }
}

class Recorder : public SearchObserver {
public:
    void OnRootProgress(int done, int total, bool pump) override { calls.push_back({pump, done, total}); }
    struct Call {
        bool pump;
        int done, total;
    };
    std::vector<Call> calls;
};

TEST_F(Search, ProgressCountsRootMoves) {
    const Position p = Board({{{8, 8}, 0, 0, 1, -1}, {{9, 8}, 0, 0, 1, 1}, {{9, 9}, 0, 0, 1, -1}});
    for (int level : {0, 1, 2}) {
        Recorder r;
        const SearchResult result = engine.ChooseMove(p, level, &r);
        ASSERT_GE(r.calls.size(), 2u);
        const int total = r.calls.back().total;
        EXPECT_EQ(r.calls.size(), static_cast<size_t>(total) + 1) << level;   // no cut-off at the root here
        for (size_t i = 0; i + 1 < r.calls.size(); ++i) {
            EXPECT_TRUE(r.calls[i].pump);
            EXPECT_EQ(r.calls[i].done, static_cast<int>(i) + 1);
        }
        EXPECT_FALSE(r.calls.back().pump);
        EXPECT_EQ(r.calls.back().done, total);
        EXPECT_EQ(result.progressTotal, total);
    }
}

TEST_F(Search, RepeatedCallsAgree) {
    const Position p = Board({{{8, 8}, 0, 0, 1, -1}, {{9, 8}, 0, 0, 1, 1}, {{9, 9}, 0, 0, 1, -1}, {{9, 7}, 1, 1, 2, 1}});
    for (int level : {0, 1, 2}) {
        const std::optional<Cell> first = engine.ChooseMove(p, level).move;
        engine.ChooseMove(Board({{{3, 3}, 1, 0, 3, -1}, {{4, 4}, 1, 0, 2, 1}}), 2);   // leaves other killers behind
        EXPECT_EQ(engine.ChooseMove(p, level).move, first) << level;
        EXPECT_EQ(SearchEngine{}.ChooseMove(p, level).move, first) << level;   // what the engine keeps changes nothing
        ASSERT_TRUE(first) << level;
        EXPECT_TRUE(p.CanTurn(*first));
    }
}

// The hint asks the engine's finder each time: its tables are made once.
TEST_F(Search, KeepsOneFinder) {
    const ai::FoursFinder* first = &engine.Finder();
    EXPECT_EQ(&engine.Finder(), first);
}

TEST_F(Search, FinishedPositionHasNoMove) {
    engine.ChooseMove(Board({{{8, 8}, 0, 0, 1, -1}}), 0);   // leaves a move behind
    const Position won = Board({{{3, 3}, 1, 0, 5, -1}, {{3, 5}, 1, 0, 4, 1}});
    EXPECT_EQ(engine.ChooseMove(won, 2).move, std::nullopt);
    Position full;
    for (const Cell& t : boards::DrawGameMoves()) full.MakeFrom(full, t);
    EXPECT_EQ(engine.ChooseMove(full, 1).move, std::nullopt);
}

}  // namespace

}  // namespace tumik
