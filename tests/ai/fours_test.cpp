// The win-by-fours finder against hand-made positions, against a plain recursive reading of
// the same rules on a 2-D array, and every line it gives replayed move by move.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ai/fours.h"
#include "model/position.h"
#include "random_boards.h"

namespace tumik {

namespace {

using ai::FoursCells;
using ai::FoursFinder;
using ai::FoursLimits;
using ai::FoursResult;
using ai::FoursVerdict;

// The reference's board: grid[row][column], both 0..14, -1 X, +1 O.
using Grid = std::array<std::array<int, 15>, 15>;

constexpr int Steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

bool Inside(int r, int c) { return r >= 0 && r < 15 && c >= 0 && c < 15; }

// Whether a stone of side on the empty cell (r, c) gives five or more in a row.
bool MakesFive(const Grid& g, int r, int c, int side) {
    if (g[r][c] != 0) return false;
    for (const auto& step : Steps) {
        int run = 1;
        for (int s = 1; Inside(r + s * step[0], c + s * step[1]) && g[r + s * step[0]][c + s * step[1]] == side; ++s)
            ++run;
        for (int s = 1; Inside(r - s * step[0], c - s * step[1]) && g[r - s * step[0]][c - s * step[1]] == side; ++s)
            ++run;
        if (run >= 5) return true;
    }
    return false;
}

// The stones' bounding box grown by two cells, clamped to the board: a cell outside it
// shares no window of five with three stones, so it makes neither five nor a four.
struct Box {
    int top, left, bottom, right;   // inclusive
};

Box Near(const Grid& g) {
    Box b{15, 15, -1, -1};
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            if (g[r][c] != 0) b = {std::min(b.top, r), std::min(b.left, c), std::max(b.bottom, r), std::max(b.right, c)};
    if (b.bottom < 0) return {0, 0, -1, -1};
    return {std::max(b.top - 2, 0), std::max(b.left - 2, 0), std::min(b.bottom + 2, 14), std::min(b.right + 2, 14)};
}

// The cells where side makes five, in reading order, at most limit of them.
std::vector<int> FiveCells(const Grid& g, int side, std::size_t limit = 225) {
    std::vector<int> out;
    const Box b = Near(g);
    for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right && out.size() < limit; ++c)
            if (MakesFive(g, r, c, side)) out.push_back(r * 15 + c);
    return out;
}

int& At(Grid& g, int cell) { return g[cell / 15][cell % 15]; }

int Shortest(Grid& g, int a, int limit);

// The shortest win, 0 for none, that goes on with a's move m, with limit >= 2 moves.
int ShortestAfter(Grid& g, int a, int m, int limit) {
    At(g, m) = a;
    const std::vector<int> mine = FiveCells(g, a, 2);
    int result = 0;
    if (mine.size() >= 2) {
        result = 2;
    } else if (mine.size() == 1 && limit >= 3) {
        At(g, mine[0]) = -a;
        const int rest = Shortest(g, a, limit - 1);
        At(g, mine[0]) = 0;
        if (rest) result = rest + 1;
    }
    At(g, m) = 0;
    return result;
}

// The rules read literally: every empty cell near the stones is tried as a's move, nothing
// is remembered.
int Shortest(Grid& g, int a, int limit) {
    if (limit >= 1 && !FiveCells(g, a, 1).empty()) return 1;
    if (limit < 2) return 0;
    const std::vector<int> theirs = FiveCells(g, -a, 2);
    if (theirs.size() >= 2) return 0;
    int best = 0;
    const Box b = Near(g);
    for (int r = b.top; r <= b.bottom && best != 2; ++r)
        for (int c = b.left; c <= b.right && best != 2; ++c) {
            const int m = r * 15 + c;
            if (At(g, m) != 0 || (theirs.size() == 1 && m != theirs[0])) continue;
            const int k = ShortestAfter(g, a, m, limit);
            if (k && (!best || k < best)) best = k;
        }
    return best;
}

int ShortestStartingWith(Grid& g, int a, int first, int limit) {
    if (MakesFive(g, first / 15, first % 15, a)) return 1;
    if (limit < 2) return 0;
    const std::vector<int> theirs = FiveCells(g, -a, 2);
    if (theirs.size() >= 2 || (theirs.size() == 1 && theirs[0] != first)) return 0;
    return ShortestAfter(g, a, first, limit);
}

Grid ToGrid(const FoursCells& cells) {
    Grid g{};
    for (int i = 0; i < 225; ++i) At(g, i) = cells[i];
    return g;
}

// Replays a winning line of k moves for a; returns what breaks the rules, or "" for none.
std::string CheckLine(const FoursCells& cells, int a, const FoursResult& result) {
    Grid g = ToGrid(cells);
    const std::vector<int>& line = result.sequence;
    const int k = result.moves;
    if (k < 1 || static_cast<int>(line.size()) != 2 * k - 1) return "length";
    for (int i = 0; i < k; ++i) {
        const int m = line[2 * i];
        if (m < 0 || m >= 225 || At(g, m) != 0) return "move " + std::to_string(i) + " on a taken cell";
        if (i == k - 1) return MakesFive(g, m / 15, m % 15, a) ? "" : "the last move makes no five";
        const std::vector<int> theirs = FiveCells(g, -a);
        if (theirs.size() >= 2) return "the defender had two fives before move " + std::to_string(i);
        if (theirs.size() == 1 && theirs[0] != m) return "move " + std::to_string(i) + " leaves a five open";
        At(g, m) = a;
        const std::vector<int> mine = FiveCells(g, a);
        if (mine.empty()) return "move " + std::to_string(i) + " makes no four";
        if (mine.size() >= 2 && i != k - 2) return "a double four at move " + std::to_string(i) + " not used";
        // The block of a single four is forced; of a double four it is the lowest cell.
        if (line[2 * i + 1] != mine[0]) return "answer " + std::to_string(i) + " is not the block";
        At(g, mine[0]) = -a;
    }
    return "unreachable";
}

// "h8" is column h, row 8 from the top; the finder's cells are in the order of Cell::Index.
int IndexOf(const std::string& name) {
    const std::optional<Cell> cell = Cell::Parse(name);
    assert(cell);
    return cell->Index();
}

// "X h8 i8 O g8": the cells after X are X's, after O O's.
FoursCells Board(const std::string& stones) {
    FoursCells cells{};
    std::istringstream in(stones);
    int colour = 0;
    for (std::string word; in >> word;) {
        if (word == "X" || word == "O")
            colour = word == "X" ? -1 : 1;
        else
            cells[IndexOf(word)] = static_cast<std::int8_t>(colour);
    }
    return cells;
}

struct Task {
    FoursCells cells;
    int side;
};

// A crowded random board and a side to move. Most boards are kept free of fours, or the side
// to move mostly has five at once.
Task RandomTask(std::mt19937& rng) {
    const FoursCells cells = aitest::CrowdedBoard(rng, {.minSize = 5, .maxSize = 12, .minFill = 15, .maxFill = 54, .tries = 2000});
    return {cells, rng() % 2 ? 1 : -1};
}

struct NamedCase {
    const char* name;
    const char* stones;
    int side;
    int moves;           // 0: no win by fours
    const char* first;   // the only first move of a shortest win, or ""
};

TEST(Fours, HandMadePositions) {
    const std::vector<NamedCase> cases = {
        {"four", "X h8 i8 j8 k8 O a1 o1 a15", -1, 1, ""},
        {"open three", "X h8 i8 j8 O a1 o1 a15", -1, 2, ""},
        {"closed threes crossing", "X h8 i8 j8 k9 k10 k11 O g8 k12", -1, 2, "k8"},
        {"four-four in one line", "X b8 c8 d8 h8 i8 j8 O a8 k8", -1, 2, "f8"},
        {"the defender's four is blocked with a four", "X e2 e3 e4 h10 i10 j10 O a5 b5 c5 d5", -1, 2, "e5"},
        {"the only block of the defender's four is no four", "X e3 e4 h10 i10 j10 O a5 b5 c5 d5", -1, 0, ""},
        {"a block that makes a four for the defender", "X h8 i8 j8 j9 m6 l12 O g8 l9 l10 l11", -1, 3, "k8"},
        {"a block that makes two fives for the defender", "X h8 i8 j8 j9 m6 O g8 l9 l10 l11", -1, 0, ""},
        {"overline of six", "X c8 d8 e8 g8 h8 O a1", -1, 1, "f8"},
        {"four against the corner", "O a12 a13 a14 a15 X o1", 1, 1, "a11"},
        {"three against the edge", "X a13 a14 a15 O o1", -1, 0, ""},
        {"four on the shortest diagonal", "X a5 b4 c3 d2 O o15", -1, 1, "e1"},
        {"dead four in the corner", "X a1 b2 c3 d4 O e5", -1, 0, ""},
        {"the defender's five along two lines is one five", "X f4 g3 h2 O a5 b5 c5 d5 e1 e2 e3 e4", -1, 2, "e5"},
        {"the defender has two fives", "X h8 i8 j8 O a5 b5 c5 d5 a10 b10 c10 d10", -1, 0, ""},
        {"the attacker's five comes first", "X h8 i8 j8 k8 O a5 b5 c5 d5 a10 b10 c10 d10", -1, 1, ""},
    };
    FoursFinder finder;
    for (const NamedCase& c : cases) {
        const FoursCells cells = Board(c.stones);
        const FoursResult result = finder.Find(cells, c.side);
        if (c.moves == 0) {
            EXPECT_EQ(result.verdict, FoursVerdict::None) << c.name;
            EXPECT_TRUE(result.sequence.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(result.verdict, FoursVerdict::Win) << c.name;
        EXPECT_EQ(result.moves, c.moves) << c.name;
        EXPECT_EQ(CheckLine(cells, c.side, result), "") << c.name;
        if (*c.first) {
            EXPECT_EQ(result.sequence.front(), IndexOf(c.first)) << c.name;
        }
        Grid g = ToGrid(cells);
        EXPECT_EQ(Shortest(g, c.side, 4), c.moves) << c.name << ": the reference disagrees";
    }
}

TEST(Fours, FirstMoveGiven) {
    struct StartCase {
        const char* name;
        const char* stones;
        const char* first;
        int moves;
    };
    const std::vector<StartCase> cases = {
        {"the crossing of two closed threes", "X h8 i8 j8 k9 k10 k11 O g8 k12", "k8", 2},
        {"the other end of a closed three", "X h8 i8 j8 k9 k10 k11 O g8 k12", "l8", 0},
        {"a move that makes no four", "X h8 i8 j8 O a1 o1 a15", "a2", 0},
        {"the five itself", "X c8 d8 e8 g8 h8 O a1", "f8", 1},
        {"blocking the defender's four", "X e2 e3 e4 h10 i10 j10 O a5 b5 c5 d5", "e5", 2},
        {"leaving the defender's four open", "X e2 e3 e4 h10 i10 j10 O a5 b5 c5 d5", "g10", 0},
        {"the attacker's five along two lines is one five", "X e8 f8 g8 h8 i4 i5 i6 i7 O d8 i3", "a1", 0},
        {"a four answered by a four", "X h8 i8 j8 j9 m6 l12 O g8 l9 l10 l11", "k8", 3},
    };
    FoursFinder finder;
    for (const StartCase& c : cases) {
        const FoursCells cells = Board(c.stones);
        const FoursResult result = finder.FindStartingWith(cells, -1, IndexOf(c.first));
        Grid g = ToGrid(cells);
        EXPECT_EQ(ShortestStartingWith(g, -1, IndexOf(c.first), 4), c.moves) << c.name << ": the reference disagrees";
        if (c.moves == 0) {
            EXPECT_EQ(result.verdict, FoursVerdict::None) << c.name;
            continue;
        }
        ASSERT_EQ(result.verdict, FoursVerdict::Win) << c.name;
        EXPECT_EQ(result.moves, c.moves) << c.name;
        EXPECT_EQ(result.sequence.front(), IndexOf(c.first)) << c.name;
        EXPECT_EQ(CheckLine(cells, -1, result), "") << c.name;
    }
}

// A chain of fours: b5 makes one in column b, and each four's stone is the third of a
// diagonal shut at its far end, so the next four is there; the last diagonal is open at
// both ends, and n5 makes it an open four.
const char* const Chain = "X b2 b3 b4 c6 d7 f7 g6 i6 j7 l7 m6 O b1 a4 d9 g4";

TEST(Fours, LongWinIsFoundAndIsTheShortest) {
    const FoursCells cells = Board(Chain);
    FoursFinder finder;
    const FoursResult result = finder.Find(cells, -1);
    ASSERT_EQ(result.verdict, FoursVerdict::Win);
    EXPECT_EQ(result.moves, 6);
    EXPECT_EQ(CheckLine(cells, -1, result), "");
    Grid g = ToGrid(cells);
    EXPECT_EQ(Shortest(g, -1, 5), 0);
    // One move short of it, the whole tree is searched and nothing is found.
    EXPECT_EQ(finder.Find(cells, -1, FoursLimits{5}).verdict, FoursVerdict::None);
}

TEST(Fours, TinyBudgetGivesUnknownNeverNone) {
    const FoursCells cells = Board(Chain);
    FoursFinder finder;
    for (std::int64_t budget : {1, 2, 5}) {
        const FoursResult result = finder.Find(cells, -1, FoursLimits{20, budget});
        EXPECT_EQ(result.verdict, FoursVerdict::Unknown) << budget;
        EXPECT_LE(result.nodes, budget + 1) << budget;
        const FoursResult started = finder.FindStartingWith(cells, -1, IndexOf("b5"), FoursLimits{20, budget});
        EXPECT_EQ(started.verdict, FoursVerdict::Unknown) << budget;
    }
    // The same finder, its budget back to normal, still finds the win.
    EXPECT_EQ(finder.Find(cells, -1).verdict, FoursVerdict::Win);
    EXPECT_EQ(finder.FindStartingWith(cells, -1, IndexOf("b5")).moves, 6);
}

// Random crowded positions: the finder, limited to four moves, gives the reference's answer
// both for the side to move and for given first moves. Two in three positions with a win
// within two moves are passed over, so that the longer wins are not too few.
TEST(Fours, AgreesWithTheReferenceOnRandomPositions) {
    std::mt19937 rng(2024);
    FoursFinder finder;
    constexpr int Limit = 4;
    std::array<int, Limit + 1> byLength{};
    for (int n = 0; n < 800; ++n) {
        const Task p = RandomTask(rng);
        Grid g = ToGrid(p.cells);
        if (Shortest(g, p.side, 2) && rng() % 3) continue;
        const int expected = Shortest(g, p.side, Limit);
        ++byLength[expected];
        for (const int side : {p.side, -p.side}) EXPECT_EQ(finder.FiveCells(p.cells, side), FiveCells(g, side)) << n;
        const FoursResult result = finder.Find(p.cells, p.side, FoursLimits{Limit});
        // Without the limit, a longer win may turn up, a shorter one never, nor may one be lost.
        const FoursResult unlimited = finder.Find(p.cells, p.side);
        if (expected == 0) {
            EXPECT_EQ(result.verdict, FoursVerdict::None) << n;
            EXPECT_TRUE(unlimited.verdict == FoursVerdict::None || unlimited.moves > Limit) << n;
        } else {
            ASSERT_EQ(result.verdict, FoursVerdict::Win) << n;
            EXPECT_EQ(result.moves, expected) << n;
            EXPECT_EQ(CheckLine(p.cells, p.side, result), "") << n;
            EXPECT_EQ(unlimited.moves, expected) << n;
        }
        // The winning first move, and an empty cell next to a stone.
        std::vector<int> firsts;
        if (!result.sequence.empty()) firsts.push_back(result.sequence.front());
        for (int tries = 0; tries < 100 && firsts.size() < 2; ++tries) {
            const int cell = static_cast<int>(rng() % 225), r = cell / 15, c = cell % 15;
            bool near = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) near = near || (Inside(r + dr, c + dc) && g[r + dr][c + dc] != 0);
            if (p.cells[cell] == 0 && near) firsts.push_back(cell);
        }
        for (int first : firsts) {
            const int startExpected = ShortestStartingWith(g, p.side, first, Limit);
            const FoursResult started = finder.FindStartingWith(p.cells, p.side, first, FoursLimits{Limit});
            EXPECT_EQ(started.moves, startExpected) << n << " from " << first;
            const FoursResult startedUnlimited = finder.FindStartingWith(p.cells, p.side, first);
            if (startExpected) {
                EXPECT_EQ(startedUnlimited.moves, startExpected) << n << " from " << first;
            } else {
                EXPECT_TRUE(startedUnlimited.verdict == FoursVerdict::None || startedUnlimited.moves > Limit) << n;
            }
            if (startExpected) {
                ASSERT_EQ(started.verdict, FoursVerdict::Win) << n << " from " << first;
                EXPECT_EQ(started.sequence.front(), first) << n;
                EXPECT_EQ(CheckLine(p.cells, p.side, started), "") << n << " from " << first;
            } else {
                EXPECT_EQ(started.verdict, FoursVerdict::None) << n << " from " << first;
            }
        }
    }
    // Without wins of every length and positions without one, the comparison proves little.
    for (int k = 0; k <= Limit; ++k) EXPECT_GE(byLength[k], 5) << "wins in " << k;
}

// Without the short limit: every line is replayed, and the searches with other limits or
// the first move given agree with it, so the shortest is kept at every length.
TEST(Fours, LongLinesOnRandomPositionsAreValid) {
    std::mt19937 rng(77);
    FoursFinder finder;
    int longer = 0;
    for (int n = 0; n < 1000; ++n) {
        const Task p = RandomTask(rng);
        const FoursResult full = finder.Find(p.cells, p.side);
        ASSERT_NE(full.verdict, FoursVerdict::Unknown) << n;
        const FoursResult limited = finder.Find(p.cells, p.side, FoursLimits{4});
        if (full.verdict == FoursVerdict::Win) {
            EXPECT_EQ(CheckLine(p.cells, p.side, full), "") << n;
            // The same win from its first move, and none a move shorter.
            EXPECT_EQ(finder.FindStartingWith(p.cells, p.side, full.sequence.front()).moves, full.moves) << n;
            if (full.moves > 1) {
                EXPECT_EQ(finder.Find(p.cells, p.side, FoursLimits{full.moves - 1}).verdict, FoursVerdict::None) << n;
            }
            if (full.moves <= 4) {
                EXPECT_EQ(limited.moves, full.moves) << n;
            } else {
                EXPECT_EQ(limited.verdict, FoursVerdict::None) << n;
            }
            longer += full.moves > 4;
        } else {
            EXPECT_EQ(limited.verdict, FoursVerdict::None) << n;
        }
    }
    EXPECT_GE(longer, 5);
}

}  // namespace

}  // namespace tumik
