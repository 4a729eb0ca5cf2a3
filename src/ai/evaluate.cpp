#include "ai/evaluate.h"

#include <algorithm>

#include "ai/board.h"

namespace tumik {

namespace {

std::uint8_t RateStr(const Position& p, const Cell& at, int d) {
    const ai::Geometry& g = ai::Geo();
    const int cell = ai::CellIndex(at);
    const ai::Line& line = g.lines[g.lineOf[d][cell]];
    const int v = p.Field(at);
    unsigned own = 0, opp = 0;
    for (int k = 0, c = line.start; k < line.length; ++k, c += line.step) {
        const int f = p.Field(ai::CellAt(c));
        if (f == v) own |= 1u << k;
        if (f == -v) opp |= 1u << k;
    }
    return ai::LineCode(own, opp, line.length, g.posOf[d][cell]);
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

std::uint8_t RateHorStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 0); }
std::uint8_t RateVerStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 1); }
std::uint8_t RateSEStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 2); }
std::uint8_t RateSWStr(const Position& position, const Cell& cell) { return RateStr(position, cell, 3); }

float EvaluatePosition(const Position& position) { return ai::Evaluate(ai::FromPosition(position).counts, position.turn); }

namespace ai {

float Evaluate(const CodeCounts& counts, int turn) {
    const std::int16_t* own = counts.n[turn];
    const std::int16_t* other = counts.n[1 - turn];
    const int ownTop = TopCode(own), otherTop = TopCode(other);
    if (ownTop >= 7) return 1.0f;
    if (otherTop >= 8) return -1.0f;
    return static_cast<float>(static_cast<double>(ColourScore(own, ownTop)) - ColourScore(other, otherTop) + 0.2);
}

}  // namespace ai

}  // namespace tumik
