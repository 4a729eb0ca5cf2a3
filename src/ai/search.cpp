#include "ai/search.h"

#include <cassert>

#include "ai/board.h"
#include "ai/evaluate.h"
#include "ai/movegen.h"
#include "model/movelist.h"

namespace tumik {

namespace {

// The working state of one computer move.
struct Search {
    ai::LineCache& lines;
    SearchLevel level;
    KillerTable killers;
    SearchObserver* observer;
    SearchResult result;
    int progressDone = 0;

    void ReportProgress(bool pump) const {
        if (observer) observer->OnRootProgress(progressDone, result.progressTotal, pump);
    }
};

float SearchBoard(Search& search, const ai::Board& board, int depth, int extension, float alpha, float beta);

// A node of remaining depth 0 below the root, known only by its code counts.
float SearchLeaf(Search& search, const ai::CodeCounts& counts, int turn, int markCount) {
    ++search.result.nodes;
    if (counts.n[1 - turn][9] > 0) return -1.0f;   // the last mover's five, no depth left
    if (markCount == ai::Cells) return 0.0f;
    return ai::Evaluate(counts, turn);
}

// A node below the root. Its parent had no five, so a five here is the last mover's, and
// it shows as a run of code 9 of that colour.
float SearchChild(Search& search, const ai::Board& board, int depth, int extension, float alpha, float beta) {
    ++search.result.nodes;
    if (board.counts.n[1 - board.turn][9] > 0) return static_cast<float>((depth * 0.01 + 1.0) * -1);
    if (board.markCount == ai::Cells) return 0.0f;
    return SearchBoard(search, board, depth, extension, alpha, beta);
}

float SearchBoard(Search& search, const ai::Board& board, int depth, int extension, float alpha, float beta) {
    // Every remaining depth has its row of killer moves.
    assert(depth >= 0 && depth <= KillerRows);
    if (depth == 0) return ai::Evaluate(board.counts, board.turn);

    CandidateList list;
    const bool root = depth == search.level.depth && extension == search.level.extension;
    ai::GenerateKillerMoves(board, search.killers, list, depth);
    bool complete = root;   // the root counts its whole list for the progress bar
    if (complete) ai::GenerateOtherMoves(board, list);
    if (root) {
        search.result.progressTotal = list.count;
        search.progressDone = 0;
    }
    float best = -2.0f;
    std::optional<Cell> bestMove;
    ai::Board child;
    ai::CodeCounts leaf;
    bool stopped = false;
    for (int i = 0;; ++i) {
        if (best >= beta) break;
        if (i == list.count && !complete) {
            ai::GenerateOtherMoves(board, list);
            complete = true;
        }
        if (i == list.count) break;
        const Cell m = list.moves[i];
        // Only the root's first seven moves spend the extension, keeping their depth.
        const bool extended = extension != 0 && i <= 6;
        const int childDepth = extended ? depth : depth - 1;
        const int cell = m.Index();
        if (best > alpha) alpha = best;
        float v;
        if (childDepth == 0) {
            ai::CountsAfter(search.lines, board, cell, leaf);
            v = -SearchLeaf(search, leaf, 1 - board.turn, board.markCount + 1);
        } else {
            ai::Play(search.lines, child, board, cell);
            v = -SearchChild(search, child, childDepth, extended ? extension - 1 : 0, -beta, -alpha);
        }
        if (root) {
            ++search.progressDone;
            search.ReportProgress(true);
        }
        if (v > best) {
            best = v;
            bestMove = m;
            if (v >= 1.0f) break;   // a won line: keep the first move that reaches it
        }
        if (root && search.observer && search.observer->StopRequested()) {
            stopped = true;
            break;
        }
    }
    if (root && !stopped) {
        search.progressDone = search.result.progressTotal;
        search.ReportProgress(false);
    }
    ClearCollection(list);
    search.killers.Remember(depth, bestMove);
    if (root) search.result.move = bestMove;
    return best;
}

float SearchMove(Search& search, const Position& position, int depth, int extension, float alpha, float beta) {
    ++search.result.nodes;
    const EndResult end = position.CheckEnd();
    if (end.code == EndCode::Draw) return 0.0f;
    if (end.Five()) return static_cast<float>((depth * 0.01 + 1.0) * (end.code == EndCode::ToMoveFive ? 1 : -1));
    return SearchBoard(search, ai::FromPosition(position), depth, extension, alpha, beta);
}

}  // namespace

SearchLevel LevelOf(std::int32_t playerType) {
    switch (playerType) {
        case AIEasy: return {2, 0};
        case AIStrong: return {3, 0};
        default: return {2, 1};
    }
}

SearchResult SearchEngine::ChooseMove(const Position& pos, std::int32_t playerType, SearchObserver* observer) {
    // A finished position returns before the root stores a move: the result keeps none.
    Search search{lines_, LevelOf(playerType), KillerTable{}, observer, SearchResult{}};
    search.result.value = SearchMove(search, pos, search.level.depth, search.level.extension, -2.0f, 2.0f);
    return search.result;
}

ai::FoursFinder& SearchEngine::Finder() {
    if (!finder_) finder_ = std::make_unique<ai::FoursFinder>();
    return *finder_;
}

}  // namespace tumik
