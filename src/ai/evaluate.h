// Static evaluation of a position from the line codes of its runs.
#pragma once

#include <cstdint>

#include "model/position.h"

namespace ai {
struct Board;
}

// Line code (0..9) of the stone at column x, row y in one direction.
std::uint8_t RateHorStr(const c_Position& position, int x, int y);
std::uint8_t RateVerStr(const c_Position& position, int x, int y);
std::uint8_t RateSEStr(const c_Position& position, int x, int y);
std::uint8_t RateSWStr(const c_Position& position, int x, int y);

// Score for the side to move: +1.0 / -1.0 for a decided four, otherwise strictly between.
float EvaluatePosition(const c_Position& position);

namespace ai {

// Line code of the stone at place i of a line of cells (-1, 0, +1), in the line's direction.
std::uint8_t LineCode(const std::int8_t* line, int length, int i);
// The score from the board's code counts, for its side to move.
float Evaluate(const Board& board);

}  // namespace ai
