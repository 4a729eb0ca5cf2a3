// Move search and playing levels.
#pragma once

#include <cstdint>

#include "model/position.h"

// Told after every root move of a search; the game uses it to redraw the progress bar.
class SearchObserver {
public:
    virtual ~SearchObserver() = default;
    // pump is false for the final redraw after the last root move.
    virtual void OnRootProgress(bool pump) = 0;
    // Asked after every root move; true ends the search with the best move found so far.
    virtual bool StopRequested() const { return false; }
};

extern std::int16_t AISearchDepth;
extern std::int16_t AISearchExtension;
extern std::int16_t AIMoveX;
extern std::int16_t AIMoveY;
extern std::int16_t AIProgressTotal;
extern std::int16_t AIProgressDone;
extern std::int64_t AISearchNodes;   // SearchMove calls of the last ChooseAIMove, root included

// The move for the side to move in pos, played at playerType's level (0..2; anything
// else plays as "AI medium"). A finished position has no move: the answer is (0, 0).
c_Turn ChooseAIMove(const c_Position& pos, std::int32_t playerType, SearchObserver* observer = nullptr);
// Steps of ChooseAIMove up to the root search: sets the level, clears the killer table,
// searches; returns the root value with the move in AIMoveX, AIMoveY.
float SearchRootMove(const c_Position& pos, std::int32_t playerType, SearchObserver* observer = nullptr);
float SearchMove(const c_Position& position, int depth, int extension, float alpha, float beta);
