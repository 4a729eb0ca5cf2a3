#include "ai/board.h"

#include <bit>

#include "ai/evaluate.h"

namespace ai {

namespace {

constexpr int StepY[Directions] = {0, 1, 1, 1};
constexpr int StepX[Directions] = {1, 0, 1, -1};

bool OnBoard(int y, int x) { return y >= 1 && y <= 15 && x >= 1 && x <= 15; }

void BuildLines(Geometry& g) {
    int id = 0;
    for (int d = 0; d < Directions; ++d)
        for (int c = 0; c < Cells; ++c) {
            const int y = RowOf(c), x = ColumnOf(c);
            if (OnBoard(y - StepY[d], x - StepX[d])) continue;   // not the first cell of its line
            int length = 0;
            for (int cy = y, cx = x; OnBoard(cy, cx); cy += StepY[d], cx += StepX[d]) {
                const int cell = CellIndex(cy, cx);
                g.lineOf[d][cell] = static_cast<std::uint8_t>(id);
                g.posOf[d][cell] = static_cast<std::uint8_t>(length++);
            }
            g.lines[id++] = Line{static_cast<std::int16_t>(c), static_cast<std::int16_t>(StepY[d] * 15 + StepX[d]),
                                 static_cast<std::int16_t>(length)};
        }
}

void BuildNeighbours(Geometry& g) {
    static constexpr int dx[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int dy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
    for (int c = 0; c < Cells; ++c)
        for (int i = 0; i < 9; ++i) {
            const int y = RowOf(c) + dy[i], x = ColumnOf(c) + dx[i];
            g.neighbour[c][i] = static_cast<std::int16_t>(OnBoard(y, x) ? CellIndex(y, x) : -1);
        }
}

// A square spiral from the centre: left, up, right, down, each run pair one step longer,
// until the next step would leave column 1; it ends at the bottom-left corner.
void BuildSpiral(Geometry& g) {
    static constexpr int stepX[4] = {-1, 0, 1, 0};
    static constexpr int stepY[4] = {0, -1, 0, 1};
    int y = 8, x = 8, n = 0;
    g.spiral[n++] = static_cast<std::uint8_t>(CellIndex(y, x));
    for (int run = 1, dir = 0; n < Cells; ++dir) {
        for (int s = 0; s < run && n < Cells; ++s) {
            x += stepX[dir % 4];
            y += stepY[dir % 4];
            g.spiral[n++] = static_cast<std::uint8_t>(CellIndex(y, x));
        }
        if (dir % 2 == 1) ++run;
    }
}

Geometry Build() {
    Geometry g{};
    BuildLines(g);
    BuildNeighbours(g);
    BuildSpiral(g);
    for (int p = 0; p < 15; ++p) {
        unsigned w = 0;
        for (int q = p - 4; q <= p + 4; ++q)
            if (q >= 0 && q < 15 && q != p) w |= 1u << q;
        g.window[p] = static_cast<std::uint16_t>(w);
    }
    return g;
}

// Adds sign times the line codes of one line's stones to the board's counts.
void CountLine(Board& b, int id, int sign) {
    const Line& line = Geo().lines[id];
    if (line.length < 5) return;   // too short for any counted run
    std::int8_t a[15];
    for (int k = 0, c = line.start; k < line.length; ++k, c += line.step) a[k] = b.cells[c];
    for (int i = 0; i < line.length; ++i) {
        if (a[i] == 0) continue;
        const std::uint8_t code = LineCode(a, line.length, i);
        if (code > 0) b.counts[a[i] > 0][code] = static_cast<std::int16_t>(b.counts[a[i] > 0][code] + sign);
    }
}

}  // namespace

const Geometry& Geo() {
    static const Geometry g = Build();
    return g;
}

Board FromPosition(const c_Position& position) {
    Board b{};
    for (int c = 0; c < Cells; ++c) b.cells[c] = static_cast<std::int8_t>(position.Field(RowOf(c), ColumnOf(c)));
    b.turn = position.Turn;
    b.bused = position.Bused;
    for (int id = 0; id < LineCount; ++id) {
        const Line& line = Geo().lines[id];
        for (int k = 0, c = line.start; k < line.length; ++k, c += line.step)
            if (b.cells[c] == 0) b.empty[id] = static_cast<std::uint16_t>(b.empty[id] | 1u << k);
        CountLine(b, id, 1);
    }
    return b;
}

void Play(Board& child, const Board& parent, int cell) {
    const Geometry& g = Geo();
    child = parent;
    for (int d = 0; d < Directions; ++d) CountLine(child, g.lineOf[d][cell], -1);
    child.cells[cell] = static_cast<std::int8_t>(parent.turn == 0 ? -1 : 1);
    child.turn = static_cast<std::uint8_t>(1 - parent.turn);
    child.bused = static_cast<std::int16_t>(parent.bused + 1);
    for (int d = 0; d < Directions; ++d) {
        const int id = g.lineOf[d][cell];
        child.empty[id] = static_cast<std::uint16_t>(child.empty[id] & ~(1u << g.posOf[d][cell]));
        CountLine(child, id, 1);
    }
}

int FreeCells(const Board& board, int cell) {
    if (board.cells[cell] != 0) return 0;
    const Geometry& g = Geo();
    int n = 0;
    for (int d = 0; d < Directions; ++d)
        n += std::popcount(static_cast<unsigned>(board.empty[g.lineOf[d][cell]] & g.window[g.posOf[d][cell]]));
    return n;
}

}  // namespace ai
