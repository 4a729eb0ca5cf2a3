#include "ai/evaluate.h"

#include <algorithm>

#include "ai/board.h"

namespace {

std::uint8_t RateStr(const c_Position& p, int x, int y, int d) {
    const ai::Geometry& g = ai::Geo();
    const int cell = ai::CellIndex(y, x);
    const ai::Line& line = g.lines[g.lineOf[d][cell]];
    std::int8_t a[15];
    for (int k = 0, c = line.start; k < line.length; ++k, c += line.step)
        a[k] = static_cast<std::int8_t>(p.Field(ai::RowOf(c), ai::ColumnOf(c)));
    return ai::LineCode(a, line.length, g.posOf[d][cell]);
}

int TopCode(const std::int16_t* n) {
    for (int t = 9; t >= 1; --t)
        if (n[t] > 0) return t;
    return 0;
}

// Each step in double, the running sum kept in single precision.
float ColourScore(const std::int16_t* n, int t) {
    if (t == 0) return 0.0f;
    float s = static_cast<float>((t - 1) * 0.125);
    s = static_cast<float>(s + (std::min<int>(n[t], 4) - 1) * 0.02);
    if (t > 1) s = static_cast<float>(s + (std::min<int>(n[t - 1], 5) - 1) * 0.01);
    if (t > 2) s = static_cast<float>(s + (std::min<int>(n[t - 2], 6) - 1) * 0.004);
    return s;
}

}  // namespace

std::uint8_t RateHorStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 0); }
std::uint8_t RateVerStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 1); }
std::uint8_t RateSEStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 2); }
std::uint8_t RateSWStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 3); }

float EvaluatePosition(const c_Position& position) { return ai::Evaluate(ai::FromPosition(position)); }

namespace ai {

std::uint8_t LineCode(const std::int8_t* a, int length, int i) {
    const int v = a[i];
    if (i > 0 && a[i - 1] == v) return 0;   // counted at the run's first stone
    int j = 1;
    while (j < 5 && i + j < length && a[i + j] == v) ++j;
    if (j == 5) return 9;
    // Room: the run and the cells free of enemy stones around it, up to six, backward first.
    int k = j;
    bool blockedBefore = true, blockedAfter = true;
    for (int b = i - 1; b >= 0 && k < 6; --b) {
        if (a[b] == -v) break;
        blockedBefore = false;
        ++k;
    }
    for (int f = i + j; f < length; ++f) {
        if (a[f] == -v) break;
        blockedAfter = false;
        if (k >= 6) break;
        ++k;
    }
    if (k < 5) return 0;
    const int g = (k == 6 && !blockedBefore && !blockedAfter) ? 2 : 1;
    return static_cast<std::uint8_t>(2 * j + g - 2);
}

float Evaluate(const Board& board) {
    const std::int16_t* own = board.counts[board.turn];
    const std::int16_t* other = board.counts[1 - board.turn];
    const int ownTop = TopCode(own), otherTop = TopCode(other);
    if (ownTop >= 7) return 1.0f;
    if (otherTop >= 8) return -1.0f;
    return static_cast<float>(static_cast<double>(ColourScore(own, ownTop)) - ColourScore(other, otherTop) + 0.2);
}

}  // namespace ai
