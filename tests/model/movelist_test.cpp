#include <gtest/gtest.h>

#include "model/movelist.h"

namespace {

struct Pair {
    int xColumn, xRow, oColumn, oRow;
};

void ExpectPairs(const c_MoveList& list, const std::vector<Pair>& pairs) {
    ASSERT_EQ(list.Moves.size(), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const c_Move& m = list.Moves[i];
        EXPECT_EQ(m.Number, static_cast<int>(i + 1));
        EXPECT_EQ(m.XHalf.x, pairs[i].xColumn) << "pair " << i + 1;
        EXPECT_EQ(m.XHalf.y, pairs[i].xRow) << "pair " << i + 1;
        EXPECT_EQ(m.OHalf.x, pairs[i].oColumn) << "pair " << i + 1;
        EXPECT_EQ(m.OHalf.y, pairs[i].oRow) << "pair " << i + 1;
    }
}

// Recording as the game does it: AddTurn, play, and a new pair after O's half.
void Record(c_MoveList& list, c_Position& pos, int y, int x) {
    const bool oMoves = pos.Turn == 1;
    list.AddTurn(pos, {x, y});
    pos.MakeFrom(pos, c_Turn{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    if (oMoves) list.AddMove();
}

TEST(MoveList, RecordsTheFirstMovesInPairs) {
    c_MoveList list;
    c_Position pos;
    list.Init(Human, AIMedium);
    EXPECT_EQ(list.XPlayer, 3);
    EXPECT_EQ(list.OPlayer, 1);
    ExpectPairs(list, {{-1, 0, -1, 0}});
    Record(list, pos, 8, 8);
    ExpectPairs(list, {{8, 8, -1, 0}});
    Record(list, pos, 7, 9);
    ExpectPairs(list, {{8, 8, 9, 7}, {-1, 0, -1, 0}});
    Record(list, pos, 9, 7);
    ExpectPairs(list, {{8, 8, 9, 7}, {7, 9, -1, 0}});
}

TEST(MoveList, AddTurnFollowsTheSideToMoveOnly) {
    c_MoveList list;
    list.Init(Human, Human);
    c_Position pos;
    pos.Turn = 1;
    list.AddTurn(pos, {14, 2});
    ExpectPairs(list, {{-1, 0, 14, 2}});
}

TEST(MoveList, AddMoveNumbersByCount) {
    c_MoveList list;
    list.Init(AIEasy, AIStrong);
    list.AddMove();
    list.AddMove();
    list.AddMove();
    EXPECT_EQ(list.Moves.size(), 4u);
    EXPECT_EQ(list.Moves.back().Number, 4);
}

TEST(MoveList, InitAgainLeavesOneEmptyPairAndTheNewTypes) {
    c_MoveList list;
    c_Position pos;
    list.Init(Human, AIMedium);
    for (int i = 1; i <= 5; ++i) Record(list, pos, i, i);
    list.Init(AIStrong, Human);
    EXPECT_EQ(list.XPlayer, 2);
    EXPECT_EQ(list.OPlayer, 3);
    ExpectPairs(list, {{-1, 0, -1, 0}});
}

TEST(MoveList, ClearCollectionEmptiesAnyCollection) {
    std::vector<c_Move> none, five(5);
    ClearCollection(none);
    ClearCollection(five);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(five.empty());
}

}  // namespace
