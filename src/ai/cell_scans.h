// The computer player's parts asked about one Position at a time. The search works on
// ai::Board and never calls these; the tests and the benchmark do, to check each part
// against the plain player written straight from its description (tests/ai/reference).
#pragma once

#include <cstdint>

#include "ai/movegen.h"
#include "model/position.h"

namespace tumik {

// Line code (0..9) of the stone on cell in one direction.
std::uint8_t RateHorStr(const Position& position, const Cell& cell);
std::uint8_t RateVerStr(const Position& position, const Cell& cell);
std::uint8_t RateSEStr(const Position& position, const Cell& cell);
std::uint8_t RateSWStr(const Position& position, const Cell& cell);

// Score for the side to move: +1.0 / -1.0 for a decided four, otherwise strictly between.
float EvaluatePosition(const Position& position);

// The candidate list of a node at depth: its killers, then the rest (ai::GenerateKillerMoves
// and ai::GenerateOtherMoves, as the search takes them).
void GenerateMoves(const Position& position, const KillerTable& killers, CandidateList& list, int depth);
// Offsets 0..8 of NeighboursEmpty: the board's neighbour steps, [i][0] dx and [i][1] dy.
inline constexpr const auto& NeighbourOffsets = ai::NeighbourSteps;
// True when cell and its neighbours at offsets 1..n are empty or off the board.
bool NeighboursEmpty(const Position& position, const Cell& cell, int n);
// Empty cells within four steps along the lines through an empty cell; 0 when occupied.
std::int16_t CountFreeCells(const Position& position, const Cell& cell);

}  // namespace tumik
