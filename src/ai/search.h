// Move search and playing levels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ai/board.h"
#include "ai/fours.h"
#include "model/position.h"

namespace tumik {

// Told after every root move of a search; the game uses it to redraw the progress bar.
class SearchObserver {
public:
    virtual ~SearchObserver() = default;
    // done of total root moves are searched; pump is false for the final redraw after the
    // last root move, which reports done equal to total.
    virtual void OnRootProgress(int done, int total, bool pump) = 0;
    // Asked after every root move; true ends the search with the best move found so far.
    virtual bool StopRequested() const { return false; }
};

// The shape of the search at a playing level.
struct SearchLevel {
    int depth;
    int extension;   // the plies the root's first seven moves search deeper
};
// playerType 0..2; anything else plays as "AI medium".
SearchLevel LevelOf(std::int32_t playerType);

struct SearchResult {
    std::optional<Cell> move;   // none for a finished position
    float value = 0.0f;           // the root's value for the side to move
    std::int64_t nodes = 0;       // positions searched, the root included
    int progressTotal = 0;        // root moves in the progress bar; 0 when the root had no list
};

// The computer player and what its searches keep from one move to the next. Whoever plays
// against it owns one (the window's game, whose hint asks the same one, and the tournament
// brain) and hands it to every search.
class SearchEngine {
public:
    // The move for the side to move in pos, played at playerType's level.
    SearchResult ChooseMove(const Position& pos, std::int32_t playerType, SearchObserver* observer = nullptr);
    // The win-by-fours finder of the hint and the review, made on first use: the brain
    // never asks for it and so never holds its tables. Each of its searches starts afresh.
    ai::FoursFinder& Finder();

private:
    ai::LineCache lines_;
    std::unique_ptr<ai::FoursFinder> finder_;
};

}  // namespace tumik
