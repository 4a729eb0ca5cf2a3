// Win by fours: a line of moves each of which leaves the side to move a cell that makes
// five, so that every answer of the opponent is forced, ending in five. The finder knows
// nothing of the rest of the engine: it reads a plain board and keeps its own tables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/position.h"

namespace tumik::ai {

// By Cell::Index: -1 X, +1 O, 0 empty. The same array as the search's board cells, so
// that ai::CellsOf (board.h) makes both.
using FoursCells = std::array<std::int8_t, Position::CellCount>;

enum class FoursVerdict {
    Win,       // a win by fours within the move limit
    None,      // searched to the end: no win by fours within the move limit
    Unknown,   // the node budget ran out first
};

struct FoursLimits {
    int maxMoves = 20;                 // the longest win looked for, in the attacker's moves
    std::int64_t maxNodes = 100'000;   // about 20 ms
};

struct FoursResult {
    FoursVerdict verdict = FoursVerdict::None;
    int moves = 0;              // the attacker's moves of the shortest win, the five included
    std::vector<int> sequence;  // cells, the attacker's moves and the forced answers in turn
    std::int64_t nodes = 0;     // positions searched
};

class FoursFinder {
public:
    static constexpr int LineCount = 72;   // rows, columns and the diagonals of five cells or more

    FoursFinder();

    // The shortest win by fours for side (-1 X, +1 O) to move. The board must hold no five.
    FoursResult Find(const FoursCells& cells, int side, const FoursLimits& limits = {});
    // The shortest win by fours for side whose first move is the empty cell first: whether
    // a mark just played starts a win.
    FoursResult FindStartingWith(const FoursCells& cells, int side, int first, const FoursLimits& limits = {});
    // The empty cells where side makes five, in reading order.
    std::vector<int> FiveCells(const FoursCells& cells, int side);

private:
    void Load(const FoursCells& cells, int side, const FoursLimits& limits);
    void Place(int cell, int colour);
    void Remove(int cell, int colour);
    void UpdateFours(int line);
    // The pattern entry of the nine places of line centred on place, for colour.
    std::uint16_t PatternAround(int line, int place, int colour) const;
    // The cells where colour makes five through a stone of its own on the empty cell; a
    // five that does not pass through the cell is not counted.
    int FivesThrough(int cell, int colour, int* fives) const;
    bool MakesFive(int cell, int colour) const;
    // Every cell where colour makes five, in reading order.
    int AllFives(int colour, int* fives) const;
    // The least number of moves of a win from the position, as far as the table knows.
    int Known() const;
    void Remember(int atLeast);
    int Search(int limit, int theirFive);
    FoursResult Deepen(int maxMoves, int theirFive, std::vector<int> prefix);
    FoursResult Result(FoursVerdict verdict, std::vector<int> prefix) const;

    // Stones per colour ([0] X, [1] O) and line: bit p + 4 is place p along the line, so
    // that the nine places around any cell are one shift away.
    std::array<std::array<std::uint32_t, LineCount>, 2> stones_{};
    // Empty places where the attacker makes a four along the line.
    std::array<std::uint16_t, LineCount> fours_{};
    std::array<std::uint64_t, 2> fourLines_{};   // lines whose fours_ is not empty, bit l of word l / 64
    std::vector<std::uint16_t> undo_;            // fours_ of the four lines through each placed stone

    int attacker_ = 0;   // colour index, 0 X, 1 O
    std::uint64_t hash_ = 0;
    std::int64_t nodes_ = 0;
    std::int64_t maxNodes_ = 0;
    bool aborted_ = false;
    bool depthCut_ = false;    // a line was cut at the move limit
    std::vector<int> line_;    // the win found, last move first

    // By the hash's lowest bits: the hash mixed with the search's own key above the lowest
    // byte, which holds what Known tells.
    std::vector<std::uint64_t> table_;
    std::uint64_t searchCount_ = 0;
    std::uint64_t searchKey_ = 0;
    // A cell four along two lines is listed once: seen_ holds the mark of the last listing.
    std::array<std::uint32_t, Position::CellCount> seen_{};
    std::uint32_t seenMark_ = 0;
};

}  // namespace tumik::ai
