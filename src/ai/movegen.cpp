#include "ai/movegen.h"

std::int16_t NeighbourOffsets[9][2];
c_Turn KillerMoves[KillerRows + 1][KillerSlots + 1];
std::uint8_t KillerNext[KillerRows + 1];

namespace {

bool OnBoard(int y, int x) { return y >= 1 && y <= 15 && x >= 1 && x <= 15; }

int Dx(int i) { return NeighbourOffsets[i][0]; }
int Dy(int i) { return NeighbourOffsets[i][1]; }

void Append(CandidateList& list, int y, int x) {
    list.Moves[list.Count++] = c_Turn{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

bool AmongFirstFive(const CandidateList& list, int y, int x) {
    const int n = list.Count < 5 ? list.Count : 5;
    for (int i = 0; i < n; ++i)
        if (list.Moves[i].x == x && list.Moves[i].y == y) return true;
    return false;
}

// The empty cell with the most empty cells along its lines, by a square spiral from the
// centre; ties keep the earlier cell.
void AppendFallback(const c_Position& position, CandidateList& list) {
    static constexpr int stepX[4] = {-1, 0, 1, 0};
    static constexpr int stepY[4] = {0, -1, 0, 1};
    int y = 8, x = 8, bestCount = 0, bestY = 0, bestX = 0;
    auto visit = [&] {
        if (position.Field(y, x) != 0) return;
        const int c = CountFreeCells(position, y, x);
        if (c > bestCount) bestCount = c, bestY = y, bestX = x;
    };
    visit();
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

}  // namespace

void InitAITables() {
    static constexpr std::int16_t table[9][2] = {{0, 0},  {-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                 {1, 0},  {-1, 1},  {0, 1},  {1, 1}};
    for (int i = 0; i < 9; ++i) {
        NeighbourOffsets[i][0] = table[i][0];
        NeighbourOffsets[i][1] = table[i][1];
    }
}

void ResetKillerMoves() {
    for (int d = 1; d <= KillerRows; ++d) {
        for (int s = 1; s <= KillerSlots; ++s) KillerMoves[d][s] = c_Turn{-1, -1};
        KillerNext[d] = 1;
    }
}

void RememberKillerMove(int depth, const c_Turn& move) {
    KillerMoves[depth][KillerNext[depth]] = move;
    KillerNext[depth] = static_cast<std::uint8_t>(KillerNext[depth] % KillerSlots + 1);
}

bool NeighboursEmpty(const c_Position& position, int y, int x, int n) {
    for (int i = 0; i <= n; ++i) {
        const int cy = y + Dy(i), cx = x + Dx(i);
        if (OnBoard(cy, cx) && position.Field(cy, cx) != 0) return false;
    }
    return true;
}

std::int16_t CountFreeCells(const c_Position& position, int y, int x) {
    if (position.Field(y, x) != 0) return 0;
    std::int16_t count = 0;
    for (int i = 1; i <= 8; ++i)
        for (int d = 1; d <= 4; ++d) {
            const int cy = y + d * Dy(i), cx = x + d * Dx(i);
            if (OnBoard(cy, cx) && position.Field(cy, cx) == 0) ++count;
        }
    return count;
}

void GenerateMoves(const c_Position& position, CandidateList& list, int depth) {
    ClearCollection(list);
    for (int s = 1; s <= KillerSlots; ++s) {
        const c_Turn& k = KillerMoves[depth][s];
        if (k.x > -1 && position.Field(k.y, k.x) == 0) list.Moves[list.Count++] = k;
    }
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) {
            if (position.Field(y, x) == 0) continue;
            for (int i = 1; i <= 8; ++i) {
                const int cy = y + Dy(i), cx = x + Dx(i);
                if (!OnBoard(cy, cx)) continue;
                if (!NeighboursEmpty(position, cy, cx, 8 - i)) continue;
                if (AmongFirstFive(list, cy, cx)) continue;
                Append(list, cy, cx);
            }
        }
    AppendFallback(position, list);
}
