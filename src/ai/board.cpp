/*
 * Turns a position into the board the search works on and carries that board forward move by move.
 * The line geometry is built once, on first use, and the rest reads it. FromPosition fills a board
 * from nothing. Play copies a parent and changes only what the new stone touches, with the code
 * counts from CountsAfter, which swaps the old codes of the lines through the cell for new ones
 * kept in the LineCache. Both ways must give the same masks, counts and free values, so a change
 * to one needs its match in the other.
 */
#include "ai/board.h"

#include <bit>
#include <cassert>

#include "ai/evaluate.h"

namespace tumik {

namespace ai {

namespace {

constexpr int StepY[Directions] = {0, 1, 1, 1};
constexpr int StepX[Directions] = {1, 0, 1, -1};

// Ids follow the direction: 0..14 rows, 15..29 columns, 30..58 south-east, 59..87 south-west.
// One-cell diagonals get an id too, so every cell has a line in all four directions.
void BuildLines(Geometry& g) {
    int id = 0;
    for (int d = 0; d < Directions; ++d)
        for (int c = 0; c < Cells; ++c) {
            const Cell first = Cell::At(c);
            if (Position::OnBoard(Cell{first.x - StepX[d], first.y - StepY[d]})) continue;   // not the first cell of its line
            int length = 0;
            for (Cell at = first; Position::OnBoard(at); at = Cell{at.x + StepX[d], at.y + StepY[d]}) {
                const int cell = at.Index();
                g.lineOf[d][cell] = static_cast<std::uint8_t>(id);
                g.posOf[d][cell] = static_cast<std::uint8_t>(length++);
            }
            g.lines[id++] = Line{static_cast<std::int16_t>(c), static_cast<std::int16_t>(StepY[d] * 15 + StepX[d]),
                                 static_cast<std::int16_t>(length)};
        }
}

void BuildNeighbours(Geometry& g) {
    for (int c = 0; c < Cells; ++c) {
        const Cell from = Cell::At(c);
        for (int i = 0; i < 9; ++i) {
            const Cell at{from.x + NeighbourSteps[i][0], from.y + NeighbourSteps[i][1]};
            g.neighbour[c][i] = static_cast<std::int16_t>(Position::OnBoard(at) ? at.Index() : -1);
        }
        for (int i = 1; i <= 8; ++i)
            for (int k = 1; k <= 4; ++k) {
                const Cell at{from.x + k * NeighbourSteps[i][0], from.y + k * NeighbourSteps[i][1]};
                if (Position::OnBoard(at)) g.reach[c][g.reachCount[c]++] = static_cast<std::uint8_t>(at.Index());
            }
    }
}

// A square spiral from the centre: left, up, right, down, each run pair one step longer;
// its 225th cell is the bottom-left corner, where the next step would leave the board.
void BuildSpiral(Geometry& g) {
    static constexpr int stepX[4] = {-1, 0, 1, 0};
    static constexpr int stepY[4] = {0, -1, 0, 1};
    int y = 8, x = 8, n = 0;
    g.spiral[n++] = static_cast<std::uint8_t>(Cell{x, y}.Index());
    for (int run = 1, dir = 0; n < Cells; ++dir) {
        // The last run is cut short: 1 + 2 * (1 + ... + 14) = 211 cells are placed when the run of
        // 15 begins, and only 14 are left.
        for (int s = 0; s < run && n < Cells; ++s) {
            x += stepX[dir % 4];
            y += stepY[dir % 4];
            g.spiral[n++] = static_cast<std::uint8_t>(Cell{x, y}.Index());
        }
        if (dir % 2 == 1) ++run;
    }
    for (int r = 0; r < Cells; ++r) g.spiralRank[g.spiral[r]] = static_cast<std::uint8_t>(r);
}

Geometry Build() {
    Geometry g{};
    BuildLines(g);
    BuildNeighbours(g);
    BuildSpiral(g);
    // The mask 0x1EF leaves out bit 4, so a cell never counts itself.
    for (unsigned w = 0; w < 512; ++w) g.freeInWindow[w] = static_cast<std::uint8_t>(std::popcount(w & 0x1EFu));
    return g;
}

// Counts the codes of a line's runs; x and o hold the places of the X and O stones.
// Inlined: it is the inner loop of every leaf.
[[gnu::always_inline]] inline void AddLineCodes(CodeCounts& counts, unsigned x, unsigned o, int length) {
    // Places past the end count as enemy stones for both colours, so no run finds room there.
    const unsigned beyond = ~((1u << length) - 1);
    for (int colour = 0; colour < 2; ++colour) {
        const unsigned own = colour == 0 ? x : o, wall = (colour == 0 ? o : x) | beyond;
        // Keeps the stones with no stone of their own colour one place before: 0b0110111 leaves
        // bits 0 and 4, the starts of its two runs.
        for (unsigned starts = own & ~(own << 1); starts; starts &= starts - 1) {
            const std::uint8_t code = RunCode(own, wall, std::countr_zero(starts));
            // Code 0, a run without room for five, is not counted, so n[colour][0] stays 0.
            if (code > 0) counts.n[colour][code] = static_cast<std::int16_t>(counts.n[colour][code] + 1);
        }
    }
}

}  // namespace

// A function-local static: the first caller builds it, and threads that arrive meanwhile wait for
// the finished tables.
const Geometry& Geo() {
    static const Geometry g = Build();
    return g;
}

std::array<std::int8_t, Cells> CellsOf(const Position& position) {
    std::array<std::int8_t, Cells> cells{};
    for (int c = 0; c < Cells; ++c) cells[c] = static_cast<std::int8_t>(position.Field(Cell::At(c)));
    return cells;
}

Board FromPosition(const Position& position) {
    Board b{};
    b.cells = CellsOf(position);
    b.turn = position.turn;
    b.markCount = position.markCount;
    for (int id = 0; id < LineCount; ++id) {
        const Line& line = Geo().lines[id];
        for (int k = 0, c = line.start; k < line.length; ++k, c += line.step)
            if (b.cells[c] != 0) b.stones[b.cells[c] > 0][id] = static_cast<std::uint16_t>(b.stones[b.cells[c] > 0][id] | 1u << k);
        // A shorter line has no room for five, so its runs would all get code 0.
        if (line.length >= 5) AddLineCodes(b.counts, b.stones[0][id], b.stones[1][id], line.length);
    }
    // FreeCells reads the masks of all four lines through a cell, so this waits until every line
    // is filled.
    for (int c = 0; c < Cells; ++c) b.free[Geo().spiralRank[c]] = static_cast<std::int8_t>(FreeCells(b, c));
    return b;
}

LineCache::LineCache() : entries_(std::make_unique<Entry[]>(std::size_t{1} << Bits)) {}

namespace {

// The code counts of line id, length places long, with the X stones x and the O stones o,
// from the entries of a line cache.
const CodeCounts& LineCodesOf(LineCache::Entry* entries, int id, unsigned x, unsigned o, int length) {
    // Bit 40 keeps the key from ever being 0, the mark of an unused entry. x takes bits 0..14, o
    // 15..29 and the id starts at 30, so different lines or stones never share a key. The length
    // follows from the id and needs no bits.
    const std::uint64_t key = (std::uint64_t{1} << 40) | std::uint64_t(id) << 30 | std::uint64_t(o) << 15 | x;
    LineCache::Entry& e = entries[(key * 0x9E3779B97F4A7C15ull) >> (64 - LineCache::Bits)];
    // Another key in the same slot is simply overwritten, which costs a recount later but never
    // gives a wrong count.
    if (e.key != key) {
        e.key = key;
        e.codes = CodeCounts{};
        AddLineCodes(e.codes, x, o, length);
    }
    return e.codes;
}

}  // namespace

void CountsAfter(LineCache& lines, const Board& parent, int cell, CodeCounts& counts) {
    assert(cell >= 0 && cell < Cells && parent.cells[cell] == 0);
    const Geometry& g = Geo();
    LineCache::Entry* const entries = lines.entries_.get();
    counts = parent.counts;
    // Only the four lines through the cell change: their old codes come off and their new
    // codes go on.
    for (int d = 0; d < Directions; ++d) {
        const int id = g.lineOf[d][cell], length = g.lines[id].length;
        if (length < 5) continue;   // too short for any counted run
        unsigned x = parent.stones[0][id], o = parent.stones[1][id];
        // Both colours come off, as a stone also shuts in enemy runs: an open X three with three
        // free places before it has code 6, and an O right after it makes that 5.
        const CodeCounts& before = LineCodesOf(entries, id, x, o, length);
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 10; ++c) counts.n[k][c] = static_cast<std::int16_t>(counts.n[k][c] - before.n[k][c]);
        (parent.turn == 0 ? x : o) |= 1u << g.posOf[d][cell];
        // This lookup may overwrite the entry that before refers to, so the subtraction has to be
        // finished by now.
        const CodeCounts& after = LineCodesOf(entries, id, x, o, length);
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 10; ++c) counts.n[k][c] = static_cast<std::int16_t>(counts.n[k][c] + after.n[k][c]);
    }
}

void Play(LineCache& lines, Board& child, const Board& parent, int cell) {
    assert(cell >= 0 && cell < Cells && parent.cells[cell] == 0);
    const Geometry& g = Geo();
    child = parent;
    CountsAfter(lines, parent, cell, child.counts);
    const int colour = parent.turn;
    child.cells[cell] = static_cast<std::int8_t>(colour == 0 ? -1 : 1);
    child.turn = static_cast<std::uint8_t>(1 - colour);
    child.markCount = static_cast<std::int16_t>(parent.markCount + 1);
    for (int d = 0; d < Directions; ++d) {
        const int id = g.lineOf[d][cell];
        child.stones[colour][id] = static_cast<std::uint16_t>(child.stones[colour][id] | 1u << g.posOf[d][cell]);
    }
    child.free[g.spiralRank[cell]] = 0;
    for (int k = 0; k < g.reachCount[cell]; ++k) {
        const int r = g.reach[cell][k];
        // The new stone lies on exactly one line with each of these cells, and stones in between
        // block nothing in FreeCells, so each empty one loses exactly one. Occupied cells stay at
        // 0.
        if (child.cells[r] == 0) --child.free[g.spiralRank[r]];
    }
}

int FreeCells(const Board& board, int cell) {
    assert(cell >= 0 && cell < Cells);
    if (board.cells[cell] != 0) return 0;
    const Geometry& g = Geo();
    int n = 0;
    for (int d = 0; d < Directions; ++d) {
        const int id = g.lineOf[d][cell];
        const unsigned empty = ((1u << g.lines[id].length) - 1) & ~(board.stones[0][id] | board.stones[1][id]);
        // Shifting up by 4 first brings in zeros for places before the line's start; the cell then
        // lands on bit 4. On an empty board the centre gets 4 * 8 = 32, a corner 3 * 4 = 12.
        n += g.freeInWindow[(empty << 4 >> g.posOf[d][cell]) & 0x1FFu];
    }
    return n;
}

}  // namespace ai

}  // namespace tumik
