// Candidate moves: killer moves, the empty neighbours of stones, one fallback cell.
#pragma once

#include <cstdint>

#include "model/position.h"

// The moves a node tries, in order; the search takes them from the front.
struct CandidateList {
    static constexpr int Capacity = 5 + c_Position::CellCount + 1;
    c_Turn Moves[Capacity];
    int Count = 0;
};

inline void ClearCollection(CandidateList& list) { list.Count = 0; }

// Offsets 0..8: the cell itself, then its eight neighbours in reading order; [i][0] is dx,
// [i][1] is dy. Offsets i and 9 - i point in opposite directions.
extern std::int16_t NeighbourOffsets[9][2];

// Best moves of earlier nodes, one row per remaining depth 1..20, five slots each.
constexpr int KillerRows = 20;
constexpr int KillerSlots = 5;
extern c_Turn KillerMoves[KillerRows + 1][KillerSlots + 1];   // [depth][slot], both 1-based
extern std::uint8_t KillerNext[KillerRows + 1];               // slot the next best move overwrites

void InitAITables();
// Every slot to (-1, -1), every next slot to 1: done at the start of every computer move.
void ResetKillerMoves();
// Stores a node's best move in its depth's row, oldest slot first.
void RememberKillerMove(int depth, const c_Turn& move);

void GenerateMoves(const c_Position& position, CandidateList& list, int depth);
bool NeighboursEmpty(const c_Position& position, int y, int x, int n);
std::int16_t CountFreeCells(const c_Position& position, int y, int x);

namespace ai {
struct Board;
// The list of GenerateMoves in two steps, so that a node cut off among its killers skips the rest:
// the killer part, then everything after it.
void GenerateKillerMoves(const Board& board, CandidateList& list, int depth);
void GenerateOtherMoves(const Board& board, CandidateList& list);
}  // namespace ai
