/*
 * Picks a move by a negamax search with alpha-beta cutoffs, using plain loops over the board.
 * ChooseAIMove starts SearchRootMove, SearchMove recurses over the cells that GenerateMoves lists,
 * and EvaluatePosition scores the leaves from the codes RateStr gives to runs of stones. Depth,
 * progress, killer moves and the chosen move live in variables shared by these functions, so only
 * one search may run at a time. Rows and columns count from 1 to 15.
 */
#include "ai/reference/literal.h"

#include <algorithm>

namespace tumik {

namespace literal {

std::int16_t AISearchDepth = 2, AISearchExtension = 1, AIMoveX = 0, AIMoveY = 0, AIProgressTotal = 0, AIProgressDone = 0;
std::int64_t AISearchNodes = 0;
Cell KillerMoves[KillerRows + 1][KillerSlots + 1];

namespace {

// Sorted row by row, so i and 9 - i are opposite, and offsets 1 to 4 point at cells a row-by-row
// scan meets earlier. GenerateMoves depends on this order.
constexpr int Offsets[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// The slot to write next in each row. It starts as 0, a slot GenerateMoves does not read, so
// ResetKillerMoves must run before moves are stored.
std::uint8_t KillerNext[KillerRows + 1];
SearchObserver* Observer = nullptr;

int Dx(int i) { return Offsets[i][0]; }
int Dy(int i) { return Offsets[i][1]; }

bool OnBoard(int y, int x) { return y >= 1 && y <= 15 && x >= 1 && x <= 15; }

// Codes a run from its first stone: 0 for a later stone or when there is no room for five, 9 for
// five or more, otherwise 2 * j - 1, or 2 * j with both ends open and room for six. For stones in
// columns 7 to 9 of an otherwise empty row, the walk back to column 4 brings k to 6 and column 10
// is free, so the code is 2 * 3 + 2 - 2 = 6.
std::uint8_t RateStr(const Position& p, int x, int y, int dy, int dx) {
    const int v = p.Field({x, y});
    if (OnBoard(y - dy, x - dx) && p.Field({x - dx, y - dy}) == v) return 0;
    int j = 1;
    for (int t = 1; t <= 4; ++t) {
        const int cy = y + t * dy, cx = x + t * dx;
        if (!OnBoard(cy, cx) || p.Field({cx, cy}) != v) break;
        ++j;
    }
    if (j == 5) return 9;
    int k = j;
    bool blockedBefore = true, blockedAfter = true;
    for (int cy = y - dy, cx = x - dx; OnBoard(cy, cx) && k < 6; cy -= dy, cx -= dx) {
        if (p.Field({cx, cy}) == -v) break;
        blockedBefore = false;
        ++k;
    }
    for (int cy = y + j * dy, cx = x + j * dx; OnBoard(cy, cx); cy += dy, cx += dx) {
        if (p.Field({cx, cy}) == -v) break;
        // Set before k is tested, because the walk back may already have brought k to 6 and this
        // end must still be recorded as open.
        blockedAfter = false;
        if (k >= 6) break;
        ++k;
    }
    if (k < 5) return 0;
    const int g = (k == 6 && !blockedBefore && !blockedAfter) ? 2 : 1;
    return static_cast<std::uint8_t>(2 * j + g - 2);
}

void CountCodes(const Position& p, int x, int y, int* counts) {
    const std::uint8_t codes[4] = {literal::RateHorStr(p, x, y), literal::RateVerStr(p, x, y), literal::RateSEStr(p, x, y), literal::RateSWStr(p, x, y)};
    for (std::uint8_t c : codes)
        if (c > 0) ++counts[c];
}

int TopCode(const int* n) {
    for (int t = 9; t >= 1; --t)
        if (n[t] > 0) return t;
    return 0;
}

// Each step in double, the running sum kept in single precision.
float ColourScore(const int* n, int t) {
    if (t == 0) return 0.0f;
    float s = static_cast<float>((t - 1) * 0.125);
    s = static_cast<float>(s + (std::min(n[t], 4) - 1) * 0.02);
    // A missing lower code subtracts a little: a single code 6 with no 5 or 4 gives 0.625 - 0.01 -
    // 0.004 = 0.611.
    if (t > 1) s = static_cast<float>(s + (std::min(n[t - 1], 5) - 1) * 0.01);
    if (t > 2) s = static_cast<float>(s + (std::min(n[t - 2], 6) - 1) * 0.004);
    return s;
}

void Append(CandidateList& list, int y, int x) {
    list.moves[list.count++] = Cell{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Looks only at the head of the list, where the killer moves stand. Repeats among the neighbours
// themselves are kept out by NeighboursEmpty.
bool AmongFirstFive(const CandidateList& list, int y, int x) {
    const int n = list.count < 5 ? list.count : 5;
    for (int i = 0; i < n; ++i)
        if (list.moves[i].x == x && list.moves[i].y == y) return true;
    return false;
}

// The empty cell with the most empty cells along its lines, by a square spiral from the
// centre; ties keep the earlier cell.
void AppendFallback(const Position& position, CandidateList& list) {
    static constexpr int stepX[4] = {-1, 0, 1, 0};
    static constexpr int stepY[4] = {0, -1, 0, 1};
    int y = 8, x = 8, bestCount = 0, bestY = 0, bestX = 0;
    auto visit = [&] {
        if (position.Field({x, y}) != 0) return;
        const int c = literal::CountFreeCells(position, y, x);
        if (c > bestCount) bestCount = c, bestY = y, bestX = x;
    };
    visit();
    // Runs of 1, 1, 2, 2, 3, 3 and so on turn left, up, right, down. The second run of 14 ends at
    // (15, 15), and the next one reaches column 1, so the walk can only leave the board at x = 0.
    for (int run = 1, dir = 0;; ++dir) {
        for (int s = 0; s < run; ++s) {
            if (x + stepX[dir % 4] == 0) goto done;
            x += stepX[dir % 4];
            y += stepY[dir % 4];
            visit();
        }
        if (dir % 2 == 1) ++run;
    }
done:
    // On a crowded board no cell has an empty cell within reach and nothing is appended:
    // the neighbourhood part is never empty while an empty cell touches a stone.
    if (bestCount > 0) Append(list, bestY, bestX);
}

bool NeighboursEmpty(const Position& position, int y, int x, int n) {
    for (int i = 0; i <= n; ++i) {
        const int cy = y + Dy(i), cx = x + Dx(i);
        if (OnBoard(cy, cx) && position.Field({cx, cy}) != 0) return false;
    }
    return true;
}

void RememberKillerMove(int depth, const Cell& move) {
    KillerMoves[depth][KillerNext[depth]] = move;
    KillerNext[depth] = static_cast<std::uint8_t>(KillerNext[depth] % KillerSlots + 1);
}

void ReportProgress(bool pump) {
    if (Observer) Observer->OnRootProgress(AIProgressDone, AIProgressTotal, pump);
}

}  // namespace

std::uint8_t RateHorStr(const Position& position, int x, int y) { return RateStr(position, x, y, 0, 1); }
std::uint8_t RateVerStr(const Position& position, int x, int y) { return RateStr(position, x, y, 1, 0); }
std::uint8_t RateSEStr(const Position& position, int x, int y) { return RateStr(position, x, y, 1, 1); }
std::uint8_t RateSWStr(const Position& position, int x, int y) { return RateStr(position, x, y, 1, -1); }

float EvaluatePosition(const Position& position) {
    int countX[10] = {}, countO[10] = {};
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) {
            if (position.Field({x, y}) == -1) CountCodes(position, x, y, countX);
            if (position.Field({x, y}) == 1) CountCodes(position, x, y, countO);
        }
    const int* own = position.turn == 0 ? countX : countO;
    const int* other = position.turn == 0 ? countO : countX;
    const int ownTop = TopCode(own), otherTop = TopCode(other);
    // Codes 7 and 8 are fours with room for five, which the side to move can complete at once; the
    // other side's code 8 has two open ends, too many to block with one stone. Other positions
    // score between about -0.67 and 0.945, so they never reach 1.0 or -1.0.
    if (ownTop >= 7) return 1.0f;
    if (otherTop >= 8) return -1.0f;
    return static_cast<float>(static_cast<double>(ColourScore(own, ownTop)) - ColourScore(other, otherTop) + 0.2);
}

void ResetKillerMoves() {
    for (int d = 1; d <= KillerRows; ++d) {
        for (int s = 1; s <= KillerSlots; ++s) KillerMoves[d][s] = Cell{-1, -1};
        KillerNext[d] = 1;
    }
}

std::int16_t CountFreeCells(const Position& position, int y, int x) {
    if (position.Field({x, y}) != 0) return 0;
    std::int16_t count = 0;
    for (int i = 1; i <= 8; ++i)
        for (int d = 1; d <= 4; ++d) {
            const int cy = y + d * Dy(i), cx = x + d * Dx(i);
            if (OnBoard(cy, cx) && position.Field({cx, cy}) == 0) ++count;
        }
    return count;
}

void GenerateMoves(const Position& position, CandidateList& list, int depth) {
    ClearCollection(list);
    for (int s = 1; s <= KillerSlots; ++s) {
        const Cell& k = KillerMoves[depth][s];
        if (k.x > -1 && position.Field(k) == 0) list.moves[list.count++] = k;
    }
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) {
            if (position.Field({x, y}) == 0) continue;
            for (int i = 1; i <= 8; ++i) {
                const int cy = y + Dy(i), cx = x + Dx(i);
                if (!OnBoard(cy, cx)) continue;
                // The stone is at offset 9 - i from this cell, and smaller offsets are cells
                // scanned before it. Checking 0 to 8 - i lets only the first touching stone list
                // the cell.
                if (!literal::NeighboursEmpty(position, cy, cx, 8 - i)) continue;
                if (AmongFirstFive(list, cy, cx)) continue;
                Append(list, cy, cx);
            }
        }
    AppendFallback(position, list);
}

float SearchMove(const Position& position, int depth, int extension, float alpha, float beta) {
    ++AISearchNodes;
    const int r = static_cast<int>(position.CheckEnd().code);
    if (r == 2) return 0.0f;
    // More depth left gives a larger magnitude, so a sooner end outweighs a later one: with r = 1,
    // 1.02 at depth 2 against 1.01 at depth 1.
    if (r != 0) return static_cast<float>((depth * 0.01 + 1.0) * r);
    if (depth == 0) return literal::EvaluatePosition(position);

    CandidateList list;
    literal::GenerateMoves(position, list, depth);
    // Holds only for the first call of a search, since each child has either less extension or
    // less depth.
    const bool root = depth == AISearchDepth && extension == AISearchExtension;
    if (root) {
        AIProgressTotal = static_cast<std::int16_t>(list.count);
        AIProgressDone = 0;
    }
    float best = -2.0f;
    Cell bestMove{};
    for (int i = 0; i < list.count; ++i) {
        const Cell m = list.moves[i];
        if (best >= beta) break;
        Position child;
        child.MakeFrom(position, m);
        if (best > alpha) alpha = best;
        // The first seven moves spend one extension and keep the depth, the rest lose one depth
        // and all extension. From depth 2 with extension 1, move 6 is searched at depth 2 and move
        // 7 at depth 1.
        const float v = extension != 0 && i <= 6 ? -literal::SearchMove(child, depth, extension - 1, -beta, -alpha)
                                                 : -literal::SearchMove(child, depth - 1, 0, -beta, -alpha);
        if (root) {
            ++AIProgressDone;
            ReportProgress(true);
        }
        if (v > best) {
            best = v;
            bestMove = m;
            if (v >= 1.0f) break;
        }
    }
    if (root) {
        // A break out of the loop leaves moves uncounted, so progress is brought up to the total
        // here.
        AIProgressDone = AIProgressTotal;
        ReportProgress(false);
    }
    ClearCollection(list);
    literal::RememberKillerMove(depth, bestMove);
    if (root) {
        AIMoveX = bestMove.x;
        AIMoveY = bestMove.y;
    }
    return best;
}

float SearchRootMove(const Position& pos, std::int32_t playerType, SearchObserver* observer) {
    AISearchDepth = 2;
    AISearchExtension = 1;
    if (playerType == 0) AISearchDepth = 2, AISearchExtension = 0;
    if (playerType == 1) AISearchDepth = 2, AISearchExtension = 1;
    if (playerType == 2) AISearchDepth = 3, AISearchExtension = 0;
    literal::ResetKillerMoves();
    // A finished position returns before the root stores a move; never hand back a stale one.
    AIMoveX = 0;
    AIMoveY = 0;
    AISearchNodes = 0;
    Observer = observer;
    const float value = literal::SearchMove(pos, AISearchDepth, AISearchExtension, -2.0f, 2.0f);
    Observer = nullptr;
    return value;
}

// The move comes back through AIMoveX and AIMoveY, which SearchMove sets only at the root. A
// position that is already over gives (0, 0), which is off the board.
Cell ChooseAIMove(const Position& pos, std::int32_t playerType, SearchObserver* observer) {
    literal::SearchRootMove(pos, playerType, observer);
    AIProgressDone = 0;
    return Cell{AIMoveX, AIMoveY};
}

}  // namespace literal

}  // namespace tumik
