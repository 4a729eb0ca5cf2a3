// Win by fours: a line of moves each of which leaves the side to move a cell that makes
// five, so that every answer of the opponent is forced, ending in five. The finder knows
// nothing of the rest of the engine: it reads a plain board and keeps its own tables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tumik::ai {

constexpr int FoursBoardSize = 15;
constexpr int FoursCellCount = FoursBoardSize * FoursBoardSize;

// cells[(row - 1) * 15 + (column - 1)], rows from the top and columns from the left, both
// 1..15: -1 X, +1 O, 0 empty.
using FoursCells = std::array<std::int8_t, FoursCellCount>;

enum class FoursVerdict {
    Win,       // a win by fours within the move limit
    None,      // searched to the end: no win by fours within the move limit
    Unknown,   // the node budget ran out first
};

struct FoursLimits {
    int maxMoves = 20;                 // the longest win looked for, in the attacker's moves
    std::int64_t maxNodes = 2'000'000;
};

struct FoursResult {
    FoursVerdict verdict = FoursVerdict::None;
    int moves = 0;              // the attacker's moves of the shortest win, the five included
    std::vector<int> sequence;  // cells, the attacker's moves and the forced answers in turn
    std::int64_t nodes = 0;     // positions searched
};

class FoursFinder {
public:
    FoursFinder();

    // The shortest win by fours for side (-1 X, +1 O) to move. The board must hold no five.
    FoursResult Find(const FoursCells& cells, int side, const FoursLimits& limits = {});
    // The shortest win by fours for side whose first move is the empty cell first: whether
    // a mark just played starts a win.
    FoursResult FindStartingWith(const FoursCells& cells, int side, int first, const FoursLimits& limits = {});

private:
    static constexpr int LineCount = 72;   // rows, columns and the diagonals of five cells or more

    enum class Outcome { Win, Fail, Abort };

    struct TableEntry {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        std::int8_t depth = 0;   // no win within this many moves
    };

    struct Undo {
        std::array<std::uint16_t, 12> masks;   // fourA_, fiveA_, fiveD_ of the cell's four lines
    };

    void Load(const FoursCells& cells, int side, const FoursLimits& limits);
    void Place(int cell, int colour);
    void Remove(int cell, int colour);
    void UpdateLine(int line);
    // The distinct cells of the lines in set whose masks are in masks, up to max of them;
    // returns how many there are, counting past max.
    int Collect(const std::array<std::uint64_t, 2>& set, const std::array<std::uint16_t, LineCount>& masks,
                int* out, int max) const;
    bool MakesFive(int cell) const;
    Outcome Search(int depth);
    // The whole sequence once a search from the root's child wins.
    FoursResult Won(std::vector<int> prefix);

    // Stones per line and colour, [0] X, [1] O; bit p is place p along the line.
    std::array<std::array<std::uint16_t, LineCount>, 2> stones_{};
    // Empty places where the attacker makes a four, or five; where the defender makes five.
    std::array<std::uint16_t, LineCount> fourA_{};
    std::array<std::uint16_t, LineCount> fiveA_{};
    std::array<std::uint16_t, LineCount> fiveD_{};
    // Lines whose mask above is not empty, bit l of word l / 64.
    std::array<std::uint64_t, 2> fourLines_{};
    std::array<std::uint64_t, 2> fiveLinesA_{};
    std::array<std::uint64_t, 2> fiveLinesD_{};
    std::vector<Undo> undo_;

    int attacker_ = 0;   // colour index, 0 X, 1 O
    std::uint64_t hash_ = 0;
    std::int64_t nodes_ = 0;
    std::int64_t maxNodes_ = 0;
    bool depthCut_ = false;   // the search stopped a line at the move limit
    std::vector<int> line_;    // a winning line, last move first

    std::vector<TableEntry> table_;
    std::uint32_t generation_ = 0;
    std::array<std::uint32_t, FoursCellCount> seen_{};
    std::uint32_t seenMark_ = 0;
};

}  // namespace tumik::ai
