// The analysis of whole games and the hint, on small hand-made games and positions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ai/movegen.h"
#include "ai/search.h"
#include "game/analysis.h"
#include "support/boards.h"
#include "support/records.h"

namespace tumik {

namespace {

using ai::FoursVerdict;

// "h8 i9": column h, row 8, then column i, row 9.
std::vector<Cell> CellsNamed(const std::string& names) {
    std::vector<Cell> cells;
    std::istringstream in(names);
    for (std::string name; in >> name;) cells.push_back(Cell::Parse(name).value());
    return cells;
}

// Rows from the top, columns from the left: 'x', 'o' or '.'; X is to move when both have
// as many marks, else O.
Position Board(const std::vector<std::string>& rows) {
    Position position;
    position.Clear();
    int xs = 0, os = 0;
    for (int y = 1; y <= static_cast<int>(rows.size()); ++y)
        for (int x = 1; x <= static_cast<int>(rows[y - 1].size()); ++x) {
            const char c = rows[y - 1][x - 1];
            if (c == '.') continue;
            position.Field(Cell{x, y}) = c == 'x' ? -1 : 1;
            ++(c == 'x' ? xs : os);
        }
    position.markCount = static_cast<std::int16_t>(xs + os);
    position.turn = xs == os ? 0 : 1;
    return position;
}

// True when line is a win by fours for the side to move in position: every move of the
// mover but the last leaves it a cell that makes five, every answer takes such a cell,
// and the last move makes five.
bool IsWinByFours(Position position, const FoursLine& line) {
    if (line.verdict != FoursVerdict::Win || line.cells.size() != static_cast<std::size_t>(2 * line.moves - 1))
        return false;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        if (!position.CanTurn(line.cells[i])) return false;
        position.MakeFrom(position, line.cells[i]);
        const bool last = i + 1 == line.cells.size();
        if (position.CheckEnd().Five() != last) return false;
        if (i % 2 == 1 || last) continue;
        // The answer must be one of the mover's fives.
        Position answered = position;
        answered.turn = static_cast<std::uint8_t>(1 - answered.turn);
        answered.MakeFrom(answered, line.cells[i + 1]);
        if (!answered.CheckEnd().Five()) return false;
    }
    return true;
}

constexpr int Unknown = -1;

struct MarkWant {
    int k;   // the mover's win before the mark; 0 none, Unknown when undecided
    MarkVerdict verdict;
};

struct GameCase {
    const char* name;
    const char* moves;
    ai::FoursLimits limits;
    std::vector<MarkWant> marks;
    bool endXToMove;
    int endK;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class Analysis : public ::testing::TestWithParam<GameCase> {};

TEST_P(Analysis, GivesEveryMarkItsWinAndVerdict) {
    const GameCase& c = GetParam();
    const std::vector<Cell> moves = CellsNamed(c.moves);
    ASSERT_EQ(moves.size(), c.marks.size());
    const GameAnalysis analysis = AnalyseGame(RecordOf(moves), c.limits);
    ASSERT_EQ(analysis.marks.size(), moves.size());
    Position position;
    position.Clear();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const MarkAnalysis& mark = analysis.marks[i];
        const std::string what = "mark " + std::to_string(i + 1) + " " + moves[i].Name();
        EXPECT_EQ(mark.cell, moves[i]) << what;
        EXPECT_EQ(mark.byX, i % 2 == 0) << what;
        const int k = mark.before.verdict == FoursVerdict::Unknown ? Unknown : mark.before.moves;
        EXPECT_EQ(k, c.marks[i].k) << what;
        EXPECT_EQ(MarkVerdictText(mark.verdict), std::string(MarkVerdictText(c.marks[i].verdict))) << what;
        if (mark.before.verdict == FoursVerdict::Win) {
            EXPECT_TRUE(IsWinByFours(position, mark.before)) << what;
        } else {
            EXPECT_TRUE(mark.before.cells.empty()) << what;
        }
        position.MakeFrom(position, moves[i]);
    }
    EXPECT_EQ(analysis.xToMove, c.endXToMove);
    EXPECT_EQ(analysis.end.verdict == FoursVerdict::Unknown ? Unknown : analysis.end.moves, c.endK);
    if (analysis.end.verdict == FoursVerdict::Win) {
        EXPECT_TRUE(IsWinByFours(position, analysis.end));
    }
}

using enum MarkVerdict;
constexpr ai::FoursLimits Plenty{};
// A budget of one position decides only what needs no search: a five now, or two fives
// of the opponent to stop.
constexpr ai::FoursLimits NoSearch{20, 1};

INSTANTIATE_TEST_SUITE_P(
    Games, Analysis,
    ::testing::Values(
        // X's open three h8-j8 is let be: k8 opens four, O's four comes too late, l8 is five.
        GameCase{"AFiveEndsIt",
                 "h8 h9 i8 i9 j8 j9 k8 k9 l8",
                 Plenty,
                 {{0, Ok}, {0, Ok}, {0, Ok}, {0, Ok}, {0, Ok}, {0, Allows}, {2, Ok}, {0, Allows}, {1, Five}},
                 false,
                 0},
        // X has the open four in two and plays far away; O blocks one end, and X's closed four
        // is answered.
        GameCase{"AWinLetGo",
                 "h8 a1 i8 o1 j8 a15 b14 g8 k8 l8",
                 Plenty,
                 {{0, Ok}, {0, Ok}, {0, Ok}, {0, Ok}, {0, Ok}, {0, Allows}, {2, Missed}, {0, Ok}, {0, Ok}, {0, Ok}},
                 true,
                 0},
        // Both sides have open threes; X plays away and gives O the same win.
        GameCase{"AWinLetGoAndOneGiven",
                 "h8 h10 i8 i10 j8 j10 a15",
                 Plenty,
                 {{0, Ok}, {0, Ok}, {0, Ok}, {0, Ok}, {0, Ok}, {0, Allows}, {2, MissedAllows}},
                 false,
                 2},
        // The first game again, without the budget to search: what needs a search is unknown,
        // and an unknown win is neither missed nor allowed.
        GameCase{"UndecidedWinsAreNeitherMissedNorAllowed",
                 "h8 h9 i8 i9 j8 j9 k8 k9 l8",
                 NoSearch,
                 {{Unknown, Ok}, {Unknown, Ok}, {Unknown, Ok}, {Unknown, Ok}, {Unknown, Ok}, {Unknown, Ok},
                  {Unknown, Ok}, {0, Allows}, {1, Five}},
                 false,
                 0},
        GameCase{"NoMarks", "", Plenty, {}, true, 0}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

TEST(AnalysisProgress, IsToldAfterEveryMarkAndCanStopIt) {
    const GameRecord record = RecordOf(CellsNamed("h8 h9 i8 i9 j8 j9 k8"));
    std::vector<std::pair<int, int>> told;
    const GameAnalysis whole = AnalyseGame(record, {}, [&](int done, int total) {
        told.emplace_back(done, total);
        return true;
    });
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}));
    EXPECT_EQ(whole.marks.size(), 7u);
    const GameAnalysis stopped = AnalyseGame(record, {}, [](int done, int) { return done < 3; });
    ASSERT_EQ(stopped.marks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(stopped.marks[i].verdict, whole.marks[i].verdict) << i;
}

TEST(AnalysisOfADraw, FindsNoWinAndEndsOnTheFullBoard) {
    const std::vector<Cell> moves = boards::DrawGameMoves();   // no three in a row anywhere
    const GameAnalysis analysis = AnalyseGame(RecordOf(moves));
    ASSERT_EQ(analysis.marks.size(), 225u);
    for (const MarkAnalysis& mark : analysis.marks) {
        EXPECT_EQ(mark.before.verdict, FoursVerdict::None) << mark.cell.Name();
        EXPECT_EQ(mark.verdict, MarkVerdict::Ok) << mark.cell.Name();
    }
    EXPECT_FALSE(analysis.xToMove);
    EXPECT_EQ(analysis.end.verdict, FoursVerdict::None);
}

// X to move can win by fours in three, starting with h8 or with h9.
const char* const TwoWaysToWin = "e8 a1 f8 o1 g8 a8 i9 d8 j9 o8 k9 l9 h10 a15 h11 o15";

TEST(AnalysisOfAMark, CountsAsMissedOnlyWhenItStartsNoWin) {
    struct Case {
        const char* name;
        const char* mark;
        MarkVerdict verdict;
    } cases[] = {
        {"the other first move of a win", "h9", MarkVerdict::Ok},
        {"a mark far away", "c14", MarkVerdict::Missed},
    };
    for (const Case& c : cases) {
        const GameAnalysis analysis = AnalyseGame(RecordOf(CellsNamed(std::string(TwoWaysToWin) + " " + c.mark)));
        const MarkAnalysis& mark = analysis.marks.back();
        EXPECT_EQ(mark.before.moves, 3) << c.name;
        // The finder's own line starts elsewhere, so the mark is looked at on its own.
        ASSERT_FALSE(mark.before.cells.empty()) << c.name;
        EXPECT_NE(mark.before.cells.front().Name(), c.mark) << c.name;
        EXPECT_EQ(mark.verdict, c.verdict) << c.name;
    }
}

// The engine keeps one finder for the hint and the review: what it searched before changes
// nothing in an analysis.
TEST(AnalysisOfAGame, IsTheSameWithAFinderUsedForAHintBefore) {
    InitAITables();
    const GameRecord record = RecordOf(CellsNamed(TwoWaysToWin));
    Position position;
    for (const Cell& cell : CellsNamed(TwoWaysToWin)) position.MakeFrom(position, cell);
    SearchEngine engine;
    const std::optional<Hint> hint = ChooseHint(engine, position);
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->kind, HintKind::WinByFours);
    const GameAnalysis used = AnalyseGame(engine.Finder(), record);
    const GameAnalysis fresh = AnalyseGame(record);
    ASSERT_EQ(used.marks.size(), fresh.marks.size());
    for (std::size_t i = 0; i < fresh.marks.size(); ++i) {
        EXPECT_EQ(used.marks[i].verdict, fresh.marks[i].verdict) << i;
        EXPECT_EQ(used.marks[i].before.verdict, fresh.marks[i].before.verdict) << i;
        EXPECT_EQ(used.marks[i].before.cells, fresh.marks[i].before.cells) << i;
    }
    EXPECT_EQ(used.end.cells, fresh.end.cells);
}

TEST(MarkVerdicts, HaveTheirWords) {
    EXPECT_STREQ(MarkVerdictText(MarkVerdict::Five), "five");
    EXPECT_STREQ(MarkVerdictText(MarkVerdict::Missed), "missed");
    EXPECT_STREQ(MarkVerdictText(MarkVerdict::Allows), "allows");
    EXPECT_STREQ(MarkVerdictText(MarkVerdict::MissedAllows), "missed,allows");
    EXPECT_STREQ(MarkVerdictText(MarkVerdict::Ok), "ok");
}

struct HintCase {
    const char* name;
    std::vector<std::string> rows;
    HintKind kind;
    const char* cell;   // empty: the move of "AI strong"
    int foursMoves;
    bool searchDiffers;   // "AI strong" would play another cell
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class Hints : public ::testing::TestWithParam<HintCase> {
protected:
    static void SetUpTestSuite() { InitAITables(); }
};

TEST_P(Hints, TakeTheFirstRuleThatGivesACell) {
    const HintCase& c = GetParam();
    const Position position = Board(c.rows);
    ASSERT_FALSE(position.CheckEnd().Over());
    SearchEngine engine;
    const std::optional<Hint> hint = ChooseHint(engine, position);
    ASSERT_TRUE(hint);
    const std::optional<Cell> best = SearchEngine{}.ChooseMove(position, AIStrong).move;
    ASSERT_TRUE(best);
    const Cell search = *best;
    EXPECT_EQ(hint->kind, c.kind);
    EXPECT_EQ(hint->cell.Name(), *c.cell ? c.cell : search.Name());
    EXPECT_EQ(hint->foursMoves, c.foursMoves);
    EXPECT_EQ(search.Name() != hint->cell.Name(), c.searchDiffers) << "AI strong plays " << search.Name();
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Hints,
    ::testing::Values(
        // X's open four makes five at d8 or i8; "AI strong" stops O's four at j1 instead.
        HintCase{"AFiveBeforeTheBlock",
                 {"o..............", ".........o.....", ".........o.....", ".........o.....", ".........o.....",
                  ".........x.....", "...............", "....xxxx......."},
                 HintKind::Five, "d8", 0, true},
        // h8 (O must answer i8), then h9 fours twice; "AI strong" starts with g9.
        HintCase{"AWinByFoursInThree",
                 {"o.............o", "...............", "...............", "...............", "...............",
                  "...............", "...............", "o..oxxx.......o", "........xxxo...", ".......x.......",
                  ".......x.......", "...............", "...............", "...............", "o.............o"},
                 HintKind::WinByFours, "h8", 3, true},
        // O's only five is at j6, and there X's three g6-i6 becomes an open four.
        HintCase{"AWinByFoursThatStartsWithTheBlock",
                 {".........x.....", ".........o.....", ".........o.....", ".........o.....", ".........o.....",
                  "......xxx......"},
                 HintKind::WinByFours, "j6", 2, false},
        // X's open three makes no four, so X stops O's four at j1.
        HintCase{"TheBlock",
                 {"o.............o", ".........o.....", ".........o.....", ".........o.....", ".........o.....",
                  ".........x.....", "...............", "....xxx........", "...............", "...............",
                  "...............", "...............", "...............", "...............", "x.............x"},
                 HintKind::StopsFive, "j1", 0, false},
        // O's open four has two fives: no block is the one, so the search speaks.
        HintCase{"TwoFivesToStop",
                 {"o.............o", "...............", ".........o.....", ".........o.....", ".........o.....",
                  ".........o.....", "...............", "....xxx........", "...............", "...............",
                  "..x............", "...............", "...............", "...............", "x.............x"},
                 HintKind::Search, "", 0, false},
        HintCase{"AQuietPosition", {"...............", "...............", ".......x.......", "........o......"},
                 HintKind::Search, "", 0, false}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST(HintOfAFinishedGame, IsNone) {
    InitAITables();
    SearchEngine engine;
    EXPECT_FALSE(ChooseHint(engine, Board({"xxxxx..........", "oooo..........."})));
}

}  // namespace

}  // namespace tumik
