// The computer player written straight from its description: every node copies the
// board, scans all of it for fives and rates every stone afresh. The fast player must
// choose the same moves with the same values; tests and the benchmark compare them.
#pragma once

#include <cstdint>

#include "ai/movegen.h"
#include "ai/search.h"

namespace tumik {

namespace literal {

extern std::int16_t AISearchDepth, AISearchExtension, AIMoveX, AIMoveY, AIProgressTotal, AIProgressDone;
extern std::int64_t AISearchNodes;
extern Cell KillerMoves[KillerRows + 1][KillerSlots + 1];

std::uint8_t RateHorStr(const Position& position, int x, int y);
std::uint8_t RateVerStr(const Position& position, int x, int y);
std::uint8_t RateSEStr(const Position& position, int x, int y);
std::uint8_t RateSWStr(const Position& position, int x, int y);
float EvaluatePosition(const Position& position);

void GenerateMoves(const Position& position, CandidateList& list, int depth);
std::int16_t CountFreeCells(const Position& position, int y, int x);
void ResetKillerMoves();

float SearchMove(const Position& position, int depth, int extension, float alpha, float beta);
float SearchRootMove(const Position& pos, std::int32_t playerType, SearchObserver* observer = nullptr);
Cell ChooseAIMove(const Position& pos, std::int32_t playerType, SearchObserver* observer = nullptr);

}  // namespace literal

}  // namespace tumik
