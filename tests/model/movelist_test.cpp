/*
 * Plays moves into a GameRecord beside a Position and compares the list of numbered pairs with
 * what each step should leave. Init has to come first, since it sets both player types and the one
 * empty pair that later moves fill. PlayAndRecord then takes the record and the position together,
 * while AddTurn and AddMove are also called alone to show their separate parts. ExpectPairs is the
 * shared check of the list.
 */
#include <gtest/gtest.h>

#include "model/movelist.h"

namespace tumik {

namespace {

struct Pair {
    std::optional<Cell> x, o;
};
constexpr std::nullopt_t None = std::nullopt;

// Numbers must run from 1 without gaps. A wrong size leaves this helper before the loop can index
// past the shorter list, but the calling test goes on.
void ExpectPairs(const GameRecord& list, const std::vector<Pair>& pairs) {
    ASSERT_EQ(list.moves.size(), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const MovePair& m = list.moves[i];
        EXPECT_EQ(m.number, static_cast<int>(i + 1));
        EXPECT_EQ(m.xHalf, pairs[i].x) << "pair " << i + 1;
        EXPECT_EQ(m.oHalf, pairs[i].o) << "pair " << i + 1;
    }
}

TEST(MoveList, RecordsTheFirstMovesInPairs) {
    GameRecord list;
    Position pos;
    list.Init(Human, AIMedium);
    // Plain integers pin the numbering of the player types: Human is 3 and AIMedium is 1.
    EXPECT_EQ(list.xPlayer, 3);
    EXPECT_EQ(list.oPlayer, 1);
    ExpectPairs(list, {{None, None}});
    PlayAndRecord(list, pos, {8, 8});
    ExpectPairs(list, {{Cell{8, 8}, None}});
    PlayAndRecord(list, pos, {9, 7});
    // O's half closes pair 1 and opens an empty pair 2 at once, so n moves leave n / 2 + 1 pairs:
    // two moves give 2, and three still give 2.
    ExpectPairs(list, {{Cell{8, 8}, Cell{9, 7}}, {None, None}});
    PlayAndRecord(list, pos, {7, 9});
    ExpectPairs(list, {{Cell{8, 8}, Cell{9, 7}}, {Cell{7, 9}, None}});
}

TEST(MoveList, RecordedMarksComeInPlayingOrder) {
    GameRecord list;
    Position pos;
    list.Init(Human, Human);
    EXPECT_TRUE(RecordedMarks(list).empty());
    PlayAndRecord(list, pos, {8, 8});
    PlayAndRecord(list, pos, {9, 7});
    PlayAndRecord(list, pos, {7, 9});
    const std::vector<Cell> marks = RecordedMarks(list);   // the last pair holds X's half only
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0], (Cell{8, 8}));
    EXPECT_EQ(marks[1], (Cell{9, 7}));
    EXPECT_EQ(marks[2], (Cell{7, 9}));
    PlayAndRecord(list, pos, {1, 1});   // O's half, and a new empty pair after it
    ASSERT_EQ(RecordedMarks(list).size(), 4u);
    EXPECT_EQ(RecordedMarks(list)[3], (Cell{1, 1}));
}

TEST(MoveList, PlayerTypesAreFoundByNameAsWrittenOrInAnyCase) {
    const struct {
        const char* name;
        LetterCase letters;
        std::optional<PlayerType> expected;
    } cases[] = {
        {"AI easy", LetterCase::Exact, AIEasy},
        {"Human", LetterCase::Exact, Human},
        {"human", LetterCase::Exact, std::nullopt},
        {"human", LetterCase::Any, Human},
        {"ai MEDIUM", LetterCase::Any, AIMedium},
        {"AI strong ", LetterCase::Any, std::nullopt},
        {"AI", LetterCase::Any, std::nullopt},
        {"", LetterCase::Exact, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerTypeNamed(c.name, c.letters), c.expected) << c.name;
}

TEST(MoveList, AddTurnFollowsTheSideToMoveOnly) {
    GameRecord list;
    list.Init(Human, Human);
    Position pos;
    pos.turn = 1;
    // Pair 1 has no X half yet, but turn 1 puts the mark in O's half. Called alone, AddTurn opens
    // no new pair after it.
    list.AddTurn(pos, {14, 2});
    ExpectPairs(list, {{None, Cell{14, 2}}});
}

TEST(MoveList, AddMoveNumbersByCount) {
    GameRecord list;
    list.Init(AIEasy, AIStrong);
    list.AddMove();
    list.AddMove();
    list.AddMove();
    EXPECT_EQ(list.moves.size(), 4u);
    EXPECT_EQ(list.moves.back().number, 4);
}

TEST(MoveList, InitAgainLeavesOneEmptyPairAndTheNewTypes) {
    GameRecord list;
    Position pos;
    list.Init(Human, AIMedium);
    // Five moves leave three pairs, the last with X's half only, so the second Init has old
    // contents to drop.
    for (int i = 1; i <= 5; ++i) PlayAndRecord(list, pos, {i, i});
    list.Init(AIStrong, Human);
    EXPECT_EQ(list.xPlayer, 2);
    EXPECT_EQ(list.oPlayer, 3);
    ExpectPairs(list, {{None, None}});
}

TEST(MoveList, ClearCollectionEmptiesAnyCollection) {
    std::vector<MovePair> none, five(5);
    ClearCollection(none);
    ClearCollection(five);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(five.empty());
}

}  // namespace

}  // namespace tumik
