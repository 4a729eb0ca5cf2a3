/*
 * Checks the board: how CheckEnd finds a five or a draw, how MakeFrom derives one position from
 * another, and how a Cell converts to an index and a name and back. Boards are built by runs
 * through boards::Place or by writing cells through Field, and then turn and markCount are set by
 * hand where the result depends on them. CheckEnd reads all three, so a test that changes cells
 * directly must keep the other two in step.
 */
#include <gtest/gtest.h>

#include "model/position.h"
#include "support/boards.h"

namespace tumik {

using boards::Run;

namespace {

struct EndCase {
    const char* name;
    std::vector<Run> runs;
    // 0 means X is to move and 1 means O is.
    int turn;
    // Seen from the mover: -1 when the side that moved last has five, 1 when the side to move has
    // it, 0 when nobody does. Five X with turn 1 give -1, and with turn 0 they give 1.
    int result;
    // Without a five this is the last marked cell in reading order, such as (6, 7) for "four, gap,
    // one", and it is nullopt on an empty board.
    std::optional<Cell> win;
    LineDirection winDirection;
};

constexpr int X = -1, O = 1;
using enum LineDirection;

// The double fives fix the order of the search. Cells are scanned row by row, so a column from (2,
// 2) is found before a row from (1, 12). From one cell, across is tried before down, and down-left
// before down-right.
const EndCase endCases[] = {
    {"empty board", {}, 0, 0, std::nullopt, None},
    {"five X at the right edge", {{{11, 3}, 1, 0, 5, X}}, 1, -1, Cell{11, 3}, Horizontal},
    {"six O down a column", {{{6, 2}, 0, 1, 6, O}}, 0, -1, Cell{6, 2}, Vertical},
    {"down-left from the top-right corner", {{{15, 1}, -1, 1, 5, X}}, 1, -1, Cell{15, 1}, DownLeft},
    {"down-right into the bottom corner", {{{11, 11}, 1, 1, 5, O}}, 0, -1, Cell{11, 11}, DownRight},
    {"down-left into the bottom-left corner", {{{5, 11}, -1, 1, 5, O}}, 0, -1, Cell{5, 11}, DownLeft},
    {"down-left before down-right from one cell", {{{7, 3}, -1, 1, 5, X}, {{7, 3}, 1, 1, 5, X}}, 1, -1, Cell{7, 3}, DownLeft},
    {"across and down from one cell", {{{4, 4}, 0, 1, 5, X}, {{4, 4}, 1, 0, 5, X}}, 1, -1, Cell{4, 4}, Horizontal},
    {"four, gap, one", {{{1, 7}, 1, 0, 4, X}, {{6, 7}, 1, 0, 1, X}}, 1, 0, Cell{6, 7}, None},
    {"four down-left only", {{{9, 2}, -1, 1, 4, O}}, 0, 0, Cell{6, 5}, None},
    {"five of the side to move", {{{3, 9}, 1, 0, 5, X}}, 0, 1, Cell{3, 9}, Horizontal},
    {"O five found after an earlier X four", {{{1, 1}, 1, 0, 4, X}, {{2, 10}, 1, 1, 5, O}}, 0, -1, Cell{2, 10}, DownRight},
    {"scan stops at the first five", {{{1, 12}, 1, 0, 5, X}, {{2, 2}, 0, 1, 5, X}}, 1, -1, Cell{2, 2}, Vertical},
};

class CheckEndTable : public ::testing::TestWithParam<EndCase> {};

TEST_P(CheckEndTable, ResultAndWinningLine) {
    const EndCase& c = GetParam();
    Position pos;
    boards::Place(pos, c.runs);
    // The turn is set after the runs are placed, so the case alone decides who is to move.
    pos.turn = static_cast<std::uint8_t>(c.turn);
    const EndResult end = pos.CheckEnd();
    EXPECT_EQ(static_cast<int>(end.code), c.result);
    EXPECT_EQ(end.line.start, c.win);
    EXPECT_EQ(end.line.direction, c.winDirection);
}

INSTANTIATE_TEST_SUITE_P(Position, CheckEndTable, ::testing::ValuesIn(endCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must stay unique after the change: "four, gap, one"
                             // becomes "four__gap__one". The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

Position FullDrawBoard() {
    Position pos;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) pos.Field({x, y}) = static_cast<std::int16_t>(boards::DrawMark({x, y}));
    pos.markCount = Position::CellCount;
    // X moves first and the board has 225 cells, an odd number, so X placed the last mark and O is
    // to move.
    pos.turn = 1;
    return pos;
}

TEST(Position, FullBoardWithoutFiveIsDrawAndLeavesLastCell) {
    Position pos = FullDrawBoard();
    // No five is found, so the full markCount turns the result into a draw. The count decides
    // this, not a search for empty cells.
    const EndResult end = pos.CheckEnd();
    EXPECT_EQ(end.code, EndCode::Draw);
    EXPECT_EQ(end.line.start, (Cell{15, 15}));
    EXPECT_EQ(end.line.direction, None);
    pos.markCount = Position::CellCount - 1;   // the same cells but not counted full
    EXPECT_EQ(pos.CheckEnd().code, EndCode::Playing);
}

TEST(Position, LastMarkCompletingFiveWinsNotDraws) {
    // Row 1 starts X X O O X X: two more X marks make a run of six from (1, 1).
    Position pos = FullDrawBoard();
    ASSERT_EQ(pos.Field({3, 1}), O);
    // O marks are replaced, so the board stays counted as full, and the five must be found before
    // the draw is considered.
    pos.Field({3, 1}) = X;
    pos.Field({4, 1}) = X;
    const EndResult end = pos.CheckEnd();
    EXPECT_EQ(end.code, EndCode::LastMoverFive);
    EXPECT_EQ(end.line.start, (Cell{1, 1}));
    EXPECT_EQ(end.line.direction, Horizontal);
}

TEST(Position, LineTestsLookOnlyAtTheirFiveCells) {
    Position pos;
    // Five empty cells make a line too, when nothing equal lies before the start.
    EXPECT_TRUE(pos.CheckHorStr({1, 5}));
    // The cell before the start, (1, 5), is equal, so the line does not begin at (2, 5). A run
    // longer than five is thus a line from its first cell only.
    EXPECT_FALSE(pos.CheckHorStr({2, 5}));
    pos.Field({1, 5}) = X;
    EXPECT_TRUE(pos.CheckHorStr({2, 5}));
    pos.Field({7, 5}) = O;   // the sixth cell is never looked at
    EXPECT_TRUE(pos.CheckHorStr({2, 5}));
    // (6, 5) is the fifth cell from (2, 5), the last one that belongs to the line.
    pos.Field({6, 5}) = O;
    EXPECT_FALSE(pos.CheckHorStr({2, 5}));

    // Four marks at the end of a row with an equal mark at the start of the next one:
    // the cells follow each other in storage, but they are no line.
    boards::Place(pos, {{{12, 9}, 1, 0, 4, X}, {{1, 10}, 1, 0, 1, X}});
    // (12, 9) has index 131, and four steps on is 135, which is (1, 10). The row has only four
    // cells left, so the test must stop at the edge.
    EXPECT_FALSE(pos.CheckHorStr({12, 9}));
}

TEST(Position, MakeFromPlaysOnACopyOrInPlace) {
    Position start;
    boards::Place(start, {{{1, 1}, 1, 0, 5, X}, {{1, 2}, 1, 0, 5, O}});
    ASSERT_EQ(start.markCount, 10);
    Position next;
    next.Field({15, 15}) = O;   // stale contents are overwritten by the copy
    // Copies the source, puts the mark of its side to move on the cell, adds one to the count and
    // passes the turn. The source itself stays as it was.
    next.MakeFrom(start, Cell{8, 7});
    EXPECT_EQ(next.markCount, 11);
    EXPECT_EQ(next.turn, 1);
    EXPECT_EQ(next.Field({8, 7}), X);
    EXPECT_EQ(next.Field({15, 15}), 0);
    EXPECT_EQ(next.Field({5, 2}), O);
    EXPECT_EQ(start.Field({8, 7}), 0);
    EXPECT_EQ(start.markCount, 10);

    // Source and target may be the same object, as when a game is played on in one position. The
    // mark is O this time because the first call passed the turn.
    next.MakeFrom(next, Cell{1, 15});
    EXPECT_EQ(next.Field({1, 15}), O);
    EXPECT_EQ(next.Field({8, 7}), X);
    EXPECT_EQ(next.turn, 0);
    EXPECT_EQ(next.markCount, 12);

    next.Clear();
    EXPECT_EQ(next.markCount, 0);
    EXPECT_EQ(next.turn, 0);
    EXPECT_EQ(next.Field({8, 7}), 0);
}

// The side to move in the source decides the mark and the turn, whatever the target held.
TEST(Position, MakeFromTakesTheTurnFromTheSource) {
    struct Case { int sourceTurn, staleTurn, mark, turnAfter; };
    // Both values of the stale turn are paired with both of the source's, so reading the turn from
    // the target would fail two of the four cases.
    const Case cases[] = {{0, 0, X, 1}, {0, 1, X, 1}, {1, 0, O, 0}, {1, 1, O, 0}};
    for (const Case& c : cases) {
        Position source, target;
        source.turn = static_cast<std::uint8_t>(c.sourceTurn);
        target.turn = static_cast<std::uint8_t>(c.staleTurn);
        target.MakeFrom(source, Cell{4, 6});
        EXPECT_EQ(target.Field({4, 6}), c.mark) << c.sourceTurn << c.staleTurn;
        EXPECT_EQ(target.turn, c.turnAfter) << c.sourceTurn << c.staleTurn;
    }
}

TEST(Position, CanTurnOnlyOnEmptyCellsOfTheBoard) {
    Position pos;
    pos.Field({8, 8}) = X;
    pos.Field({12, 4}) = O;
    struct Case { int x, y; bool expected; };
    // Column and row are tested apart, not just the index: (0, 5) would give index 59, which is
    // the empty cell (15, 4), and (16, 5) would give 75, which is (1, 6).
    const Case cases[] = {{15, 15, true}, {1, 1, true}, {0, 5, false}, {16, 5, false},
                          {5, 0, false},  {5, 16, false}, {8, 8, false}, {12, 4, false},
                          {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pos.CanTurn(Cell{c.x, c.y}), c.expected)
            << c.x << "," << c.y;
}

TEST(Position, RowAndColumnAreNotSwapped) {
    Position pos;
    pos.MakeFrom(pos, Cell{3, 9});   // column 3, row 9
    EXPECT_EQ(pos.Field({3, 9}), X);
    EXPECT_EQ(pos.Field({9, 3}), 0);
}

// Index, name and parse of a cell, against what the moves list and the records show.
TEST(Cell, IndexAndNameByNamedCases) {
    struct Case {
        const char* name;
        Cell cell;
        int index;
    };
    // The index is (row - 1) * 15 + column - 1, counted from 0: c12 is 11 * 15 + 2 = 167. The
    // letter names the column and the number the row.
    const Case cases[] = {
        {"a1", {1, 1}, 0},    {"b1", {2, 1}, 1},      {"o1", {15, 1}, 14},  {"a2", {1, 2}, 15},
        {"h8", {8, 8}, 112},  {"c12", {3, 12}, 167},  {"a15", {1, 15}, 210}, {"o15", {15, 15}, 224},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell.Index(), c.index) << c.name;
        EXPECT_EQ(Cell::At(c.index), c.cell) << c.name;
        EXPECT_EQ(c.cell.Name(), c.name);
        EXPECT_EQ(Cell::Parse(c.name), c.cell) << c.name;
    }
}

TEST(Cell, EveryCellRoundTripsInReadingOrder) {
    int expected = 0;
    for (int y = 1; y <= Position::Size; ++y)
        for (int x = 1; x <= Position::Size; ++x, ++expected) {
            const Cell cell{x, y};
            ASSERT_EQ(cell.Index(), expected) << x << "," << y;
            ASSERT_EQ(Cell::At(expected), cell);
            ASSERT_EQ(Cell::Parse(cell.Name()), cell) << cell.Name();
        }
}

TEST(Cell, ParseRefusesWhatIsNoName) {
    // Column letters run from a to o, and "p1" and "`1" stand just outside them. Capitals, leading
    // zeros, spaces and trailing characters are refused too, so each cell has one spelling.
    for (const char* text : {"", "h", "8", "p1", "`1", "H8", "a0", "a16", "a01", "a100", "h8 ", " h8", "h8x", "_0", "8h"})
        EXPECT_EQ(Cell::Parse(text), std::nullopt) << '"' << text << '"';
}

// A column and a row handed over apart could change places unnoticed; the board takes
// a cell as one value.
template <class P>
concept TakesColumnAndRowApart = requires(P p) { p.Field(3, 9); } || requires { P::OnBoard(3, 9); } ||
                                 requires(P p) { p.CheckHorStr(3, 9); };
// A call that does not compile makes its requires expression false. Adding an overload with two
// integers to Field, OnBoard or CheckHorStr therefore breaks the build here, before a test runs.
static_assert(!TakesColumnAndRowApart<Position>);

}  // namespace

}  // namespace tumik
