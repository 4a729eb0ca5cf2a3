#include "ai/search.h"

#include "ai/board.h"
#include "ai/evaluate.h"
#include "ai/movegen.h"

std::int16_t AISearchDepth = 2;
std::int16_t AISearchExtension = 1;
std::int16_t AIMoveX = 0;
std::int16_t AIMoveY = 0;
std::int16_t AIProgressTotal = 0;
std::int16_t AIProgressDone = 0;
std::int64_t AISearchNodes = 0;

namespace {

SearchObserver* Observer = nullptr;

void ReportProgress(bool pump) {
    if (Observer) Observer->OnRootProgress(pump);
}

float SearchBoard(const ai::Board& board, int depth, int extension, float alpha, float beta);

// A node of remaining depth 0 below the root, known only by its code counts.
float SearchLeaf(const ai::CodeCounts& counts, int turn, int bused) {
    ++AISearchNodes;
    if (counts.n[1 - turn][9] > 0) return -1.0f;   // the last mover's five, no depth left
    if (bused == ai::Cells) return 0.0f;
    return ai::Evaluate(counts, turn);
}

// A node below the root. Its parent had no five, so a five here is the last mover's, and
// it shows as a run of code 9 of that colour.
float SearchChild(const ai::Board& board, int depth, int extension, float alpha, float beta) {
    ++AISearchNodes;
    if (board.counts.n[1 - board.turn][9] > 0) return static_cast<float>((depth * 0.01 + 1.0) * -1);
    if (board.bused == ai::Cells) return 0.0f;
    return SearchBoard(board, depth, extension, alpha, beta);
}

float SearchBoard(const ai::Board& board, int depth, int extension, float alpha, float beta) {
    if (depth == 0) return ai::Evaluate(board.counts, board.turn);

    CandidateList list;
    const bool root = depth == AISearchDepth && extension == AISearchExtension;
    ai::GenerateKillerMoves(board, list, depth);
    bool complete = root;   // the root counts its whole list for the progress bar
    if (complete) ai::GenerateOtherMoves(board, list);
    if (root) {
        AIProgressTotal = static_cast<std::int16_t>(list.Count);
        AIProgressDone = 0;
    }
    float best = -2.0f;
    c_Turn bestMove{};
    ai::Board child;
    ai::CodeCounts leaf;
    bool stopped = false;
    for (int i = 0;; ++i) {
        if (best >= beta) break;
        if (i == list.Count && !complete) {
            ai::GenerateOtherMoves(board, list);
            complete = true;
        }
        if (i == list.Count) break;
        const c_Turn m = list.Moves[i];
        // Only the root's first seven moves spend the extension, keeping their depth.
        const bool extended = extension != 0 && i <= 6;
        const int childDepth = extended ? depth : depth - 1;
        const int cell = ai::CellIndex(m.y, m.x);
        if (best > alpha) alpha = best;
        float v;
        if (childDepth == 0) {
            ai::CountsAfter(board, cell, leaf);
            v = -SearchLeaf(leaf, 1 - board.turn, board.bused + 1);
        } else {
            ai::Play(child, board, cell);
            v = -SearchChild(child, childDepth, extended ? extension - 1 : 0, -beta, -alpha);
        }
        if (root) {
            ++AIProgressDone;
            ReportProgress(true);
        }
        if (v > best) {
            best = v;
            bestMove = m;
            if (v >= 1.0f) break;   // a won line: keep the first move that reaches it
        }
        if (root && Observer && Observer->StopRequested()) {
            stopped = true;
            break;
        }
    }
    if (root && !stopped) {
        AIProgressDone = AIProgressTotal;
        ReportProgress(false);
    }
    ClearCollection(list);
    RememberKillerMove(depth, bestMove);
    if (root) {
        AIMoveX = bestMove.x;
        AIMoveY = bestMove.y;
    }
    return best;
}

}  // namespace

float SearchMove(const c_Position& position, int depth, int extension, float alpha, float beta) {
    ++AISearchNodes;
    const int r = position.CheckEnd();
    if (r == 2) return 0.0f;
    if (r != 0) return static_cast<float>((depth * 0.01 + 1.0) * r);
    return SearchBoard(ai::FromPosition(position), depth, extension, alpha, beta);
}

float SearchRootMove(const c_Position& pos, std::int32_t playerType, SearchObserver* observer) {
    AISearchDepth = 2;
    AISearchExtension = 1;
    if (playerType == 0) AISearchDepth = 2, AISearchExtension = 0;
    if (playerType == 1) AISearchDepth = 2, AISearchExtension = 1;
    if (playerType == 2) AISearchDepth = 3, AISearchExtension = 0;
    ResetKillerMoves();
    // A finished position returns before the root stores a move; never hand back a stale one.
    AIMoveX = 0;
    AIMoveY = 0;
    AISearchNodes = 0;
    Observer = observer;
    const float value = SearchMove(pos, AISearchDepth, AISearchExtension, -2.0f, 2.0f);
    Observer = nullptr;
    return value;
}

c_Turn ChooseAIMove(const c_Position& pos, std::int32_t playerType, SearchObserver* observer) {
    SearchRootMove(pos, playerType, observer);
    AIProgressDone = 0;
    return c_Turn{AIMoveX, AIMoveY};
}
