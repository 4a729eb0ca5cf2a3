/*
 * Scores a position from its run counts alone, looking at each colour's highest code and the two
 * codes below it.
 */
#include "ai/evaluate.h"

#include <algorithm>

#include "ai/board.h"

namespace tumik {

namespace {

int TopCode(const std::int16_t* n) {
    for (int t = 9; t >= 1; --t)
        if (n[t] > 0) return t;
    return 0;
}

// Each step in double, the running sum kept in single precision.
float ColourScore(const std::int16_t* n, int t) {
    if (t == 0) return 0.0f;
    // A missing lower code costs a little: a single run of code 6 alone gives 0.625 - 0.01 - 0.004
    // = 0.611.
    float s = static_cast<float>((t - 1) * 0.125);
    s = static_cast<float>(s + (std::min<int>(n[t], 4) - 1) * 0.02);
    if (t > 1) s = static_cast<float>(s + (std::min<int>(n[t - 1], 5) - 1) * 0.01);
    if (t > 2) s = static_cast<float>(s + (std::min<int>(n[t - 2], 6) - 1) * 0.004);
    return s;
}

}  // namespace

namespace ai {

float Evaluate(const CodeCounts& counts, int turn) {
    const std::int16_t* own = counts.n[turn];
    const std::int16_t* other = counts.n[1 - turn];
    const int ownTop = TopCode(own), otherTop = TopCode(other);
    if (ownTop >= 7) return 1.0f;
    // Code 7 is not lost yet, since one stone can still block it.
    if (otherTop >= 8) return -1.0f;
    return static_cast<float>(static_cast<double>(ColourScore(own, ownTop)) - ColourScore(other, otherTop) + 0.2);
}

}  // namespace ai

}  // namespace tumik
