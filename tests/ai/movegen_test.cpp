/*
 * Checks which cells GenerateMoves proposes and in what order, together with the helpers for
 * offsets and free cells and the spiral table. The list tests set up a Position, may store moves
 * in the fixture's killer table, and compare the result in order, so a reordered list fails just
 * like a missing cell. The expected order is killer moves, then the neighbours of the stones,
 * taken row by row, then one fallback cell. Cells are written (column, row), counted from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/board.h"
#include "ai/cell_scans.h"
#include "ai/movegen.h"
#include "setup.h"

namespace tumik {

using aitest::Board;

namespace {

class MoveGen : public ::testing::Test {
protected:
    void SetUp() override { InitAITables(); }
    // The depth picks the killer row that is read. GoogleTest builds a new fixture object for each
    // test, so killer moves stored in one test do not reach the next.
    std::vector<Cell> List(const Position& p, int depth = 1) const {
        CandidateList list;
        GenerateMoves(p, killers, list, depth);
        return {list.moves, list.moves + list.count};
    }
    KillerTable killers;
};

TEST_F(MoveGen, OffsetsPairOpposite) {
    EXPECT_EQ(NeighbourOffsets[0][0], 0);
    EXPECT_EQ(NeighbourOffsets[0][1], 0);
    // Entries i and 9 - i are opposite, so seen from neighbour i of a stone, the stone lies at
    // offset 9 - i.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(NeighbourOffsets[i][0], -NeighbourOffsets[9 - i][0]);
        EXPECT_EQ(NeighbourOffsets[i][1], -NeighbourOffsets[9 - i][1]);
    }
    EXPECT_EQ(NeighbourOffsets[1][0], -1);
    EXPECT_EQ(NeighbourOffsets[2][1], -1);
    EXPECT_EQ(NeighbourOffsets[5][0], 1);
}

TEST_F(MoveGen, EmptyBoardGivesTheCentre) {
    Position p;
    EXPECT_EQ(CountFreeCells(p, {8, 8}), 32);
    EXPECT_EQ(List(p), (std::vector<Cell>{Cell{8, 8}}));
}

TEST_F(MoveGen, CentreStoneNeighboursThenFallback) {
    const Position p = Board({{{8, 8}, 0, 0, 1, -1}});
    // The last cell is the fallback: the eight cells around the stone each lose one free cell to
    // it and count 31, while (6, 9) is the first on the spiral that shares no line with it and
    // counts 32.
    const std::vector<Cell> expected = {Cell{7, 7}, Cell{8, 7}, Cell{9, 7}, Cell{7, 8}, Cell{9, 8},
                                          Cell{7, 9}, Cell{8, 9}, Cell{9, 9}, Cell{6, 9}};
    EXPECT_EQ(List(p), expected);
    EXPECT_EQ(CountFreeCells(p, {6, 9}), 32);
    EXPECT_EQ(CountFreeCells(p, {7, 8}), 31);
    EXPECT_EQ(CountFreeCells(p, {8, 8}), 0);
}

TEST_F(MoveGen, FreeCellsLookPastStones) {
    const Position p = Board({{{9, 8}, 0, 0, 1, -1}});
    EXPECT_EQ(CountFreeCells(p, {8, 8}), 31);
    EXPECT_EQ(CountFreeCells(Position{}, {1, 1}), 12);
    // From row 2 the three upward directions hold one cell each and the other five hold four: 3 +
    // 20 = 23.
    EXPECT_EQ(CountFreeCells(Position{}, {8, 2}), 23);
}

TEST_F(MoveGen, NeighboursEmptyLooksAtTheFirstOffsets) {
    const Position p = Board({{{5, 5}, 0, 0, 1, -1}});
    struct Case {
        Cell cell;
        int n;
        bool empty;
    };
    const std::vector<Case> cases = {
        {{5, 5}, 0, false},   // the cell itself
        {{6, 6}, 0, true},  {{6, 6}, 1, false},   // the stone is offset 1 of (6, 6)
        {{4, 4}, 7, true},  {{4, 4}, 8, false},   // and offset 8 of (4, 4)
        {{1, 1}, 8, true},                        // off-board neighbours are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeighboursEmpty(p, c.cell, c.n), c.empty) << c.cell.x << "," << c.cell.y << " " << c.n;
}

TEST_F(MoveGen, SharedNeighbourListedOnceAtFirstStone) {
    // Stones at (5, 5) and (7, 5) share (6, 4), (6, 5) and (6, 6), as (column, row).
    const Position p = Board({{{5, 5}, 0, 0, 1, -1}, {{7, 5}, 0, 0, 1, 1}});
    const std::vector<Cell> list = List(p);
    const std::vector<Cell> expected = {Cell{4, 4}, Cell{5, 4}, Cell{6, 4}, Cell{4, 5}, Cell{6, 5},
                                          Cell{4, 6}, Cell{5, 6}, Cell{6, 6}, Cell{7, 4}, Cell{8, 4},
                                          Cell{8, 5}, Cell{7, 6}, Cell{8, 6}};
    // The extra entry is the fallback, which the comparison below leaves out.
    ASSERT_EQ(list.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<Cell>(list.begin(), list.end() - 1), expected);
}

TEST_F(MoveGen, EdgeStoneListsOnlyCellsOnTheBoard) {
    const Position p = Board({{{1, 1}, 0, 0, 1, -1}});
    const std::vector<Cell> list = List(p);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(std::vector<Cell>(list.begin(), list.begin() + 3), (std::vector<Cell>{Cell{2, 1}, Cell{1, 2}, Cell{2, 2}}));
}

TEST_F(MoveGen, KillerMovesComeFirst) {
    const Position p = Board({{{8, 8}, 0, 0, 1, -1}, {{3, 3}, 0, 0, 1, 1}});
    killers.Remember(2, Cell{9, 9});    // also a neighbour: listed once, among the killers
    killers.Remember(2, Cell{8, 8});    // taken: not listed
    killers.Remember(2, Cell{2, 12});   // far from every stone
    killers.Remember(2, Cell{2, 12});   // stored twice: listed twice
    const std::vector<Cell> list = List(p, 2);
    EXPECT_EQ(std::vector<Cell>(list.begin(), list.begin() + 3), (std::vector<Cell>{Cell{9, 9}, Cell{2, 12}, Cell{2, 12}}));
    EXPECT_EQ(std::count(list.begin(), list.end(), (Cell{9, 9})), 1);
    // Row 1 stays empty.
    EXPECT_EQ(List(p, 1).front(), (Cell{2, 2}));
    // The sixth move overwrites the oldest slot.
    for (int i = 0; i < 2; ++i) killers.Remember(2, Cell{14, 14});
    // Slots 1 to 4 were filled before, so the two moves just added went to slot 5 and then slot 1.
    EXPECT_EQ(killers.NextSlot(2), 2);
    EXPECT_EQ(killers.Move(2, 1), (Cell{14, 14}));
    EXPECT_EQ(List(p, 2).front(), (Cell{14, 14}));
}

TEST_F(MoveGen, CrowdedBoardHasNoFallback) {
    Position p;
    for (const Cell& t : boards::DrawGameMoves()) p.MakeFrom(p, t);
    p.Field({8, 8}) = 0;
    p.Field({15, 1}) = 0;
    EXPECT_EQ(CountFreeCells(p, {8, 8}), 0);
    // The two empty cells are seven diagonal steps apart, beyond the reach of four, so neither
    // counts a free cell and no fallback follows. Both are still listed as neighbours of stones,
    // row 1 first.
    EXPECT_EQ(List(p), (std::vector<Cell>{Cell{15, 1}, Cell{8, 8}}));
}

}  // namespace

namespace {

TEST(Spiral, VisitsEveryCellOnceFromTheCentre) {
    const auto& spiral = ai::Geo().spiral;
    const std::vector<Cell> start = {Cell{8, 8}, Cell{7, 8}, Cell{7, 7}, Cell{8, 7}, Cell{9, 7}, Cell{9, 8}, Cell{9, 9},
                                       Cell{8, 9}, Cell{7, 9}, Cell{6, 9}, Cell{6, 8}, Cell{6, 7}, Cell{6, 6}, Cell{7, 6}};
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(Cell::At(spiral[i]), start[i]) << i;
    // The last run goes left along row 15 and ends in column 1.
    EXPECT_EQ(Cell::At(spiral.back()), (Cell{1, 15}));
    std::vector<bool> seen(ai::Cells);
    for (auto c : spiral) {
        EXPECT_FALSE(seen[c]);
        seen[c] = true;
    }
}

}  // namespace

}  // namespace tumik
