// Static evaluation of a position from the line codes of its runs.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tumik {

namespace ai {

struct CodeCounts;

// Code of the run that starts at place i of a line; own holds the places of its colour,
// wall those of the other colour and every place past the line's end.
inline std::uint8_t RunCode(unsigned own, unsigned wall, int i) {
    const int j = std::min(5, std::countr_one(own >> i));
    if (j == 5) return 9;
    // Room: the run and the places free of enemy stones around it, up to six, backward first.
    const int freeBefore = i - std::bit_width(wall & ((1u << i) - 1));
    int k = j + std::min(freeBefore, 6 - j);
    const int freeAfter = std::countr_zero(wall >> (i + j));
    k += std::min(freeAfter, 6 - k);
    if (k < 5) return 0;
    const int g = (k == 6 && freeBefore > 0 && freeAfter > 0) ? 2 : 1;
    return static_cast<std::uint8_t>(2 * j + g - 2);
}

// Line code of the stone at place i of a line of length places, in the line's direction;
// own and opp hold the places of the stone's colour and of the other colour.
inline std::uint8_t LineCode(unsigned own, unsigned opp, int length, int i) {
    if (i > 0 && (own >> (i - 1) & 1u)) return 0;   // counted at the run's first stone
    return RunCode(own, opp | ~((1u << length) - 1), i);
}

// The score from the code counts of a position with turn to move (0 X, 1 O): +1.0 / -1.0
// for a decided four, otherwise strictly between.
float Evaluate(const CodeCounts& counts, int turn);

}  // namespace ai

}  // namespace tumik
