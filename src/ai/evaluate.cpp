#include "ai/evaluate.h"

#include <algorithm>

namespace {

bool OnBoard(int y, int x) { return y >= 1 && y <= 15 && x >= 1 && x <= 15; }

std::uint8_t RateStr(const c_Position& p, int x, int y, int dy, int dx) {
    const int v = p.Field(y, x);
    if (OnBoard(y - dy, x - dx) && p.Field(y - dy, x - dx) == v) return 0;
    int j = 1;
    for (int t = 1; t <= 4; ++t) {
        const int cy = y + t * dy, cx = x + t * dx;
        if (!OnBoard(cy, cx) || p.Field(cy, cx) != v) break;
        ++j;
    }
    if (j == 5) return 9;
    int k = j;
    bool blockedBefore = true, blockedAfter = true;
    for (int cy = y - dy, cx = x - dx; OnBoard(cy, cx) && k < 6; cy -= dy, cx -= dx) {
        if (p.Field(cy, cx) == -v) break;
        blockedBefore = false;
        ++k;
    }
    for (int cy = y + j * dy, cx = x + j * dx; OnBoard(cy, cx); cy += dy, cx += dx) {
        if (p.Field(cy, cx) == -v) break;
        blockedAfter = false;
        if (k >= 6) break;
        ++k;
    }
    if (k < 5) return 0;
    const int g = (k == 6 && !blockedBefore && !blockedAfter) ? 2 : 1;
    return static_cast<std::uint8_t>(2 * j + g - 2);
}

void CountCodes(const c_Position& p, int x, int y, int* counts) {
    const std::uint8_t codes[4] = {RateHorStr(p, x, y), RateVerStr(p, x, y), RateSEStr(p, x, y), RateSWStr(p, x, y)};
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
    if (t > 1) s = static_cast<float>(s + (std::min(n[t - 1], 5) - 1) * 0.01);
    if (t > 2) s = static_cast<float>(s + (std::min(n[t - 2], 6) - 1) * 0.004);
    return s;
}

}  // namespace

std::uint8_t RateHorStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 0, 1); }
std::uint8_t RateVerStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 1, 0); }
std::uint8_t RateSEStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 1, 1); }
std::uint8_t RateSWStr(const c_Position& position, int x, int y) { return RateStr(position, x, y, 1, -1); }

float EvaluatePosition(const c_Position& position) {
    int countX[10] = {}, countO[10] = {};
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) {
            if (position.Field(y, x) == -1) CountCodes(position, x, y, countX);
            if (position.Field(y, x) == 1) CountCodes(position, x, y, countO);
        }
    const int* own = position.Turn == 0 ? countX : countO;
    const int* other = position.Turn == 0 ? countO : countX;
    const int ownTop = TopCode(own), otherTop = TopCode(other);
    if (ownTop >= 7) return 1.0f;
    if (otherTop >= 8) return -1.0f;
    return static_cast<float>(static_cast<double>(ColourScore(own, ownTop)) - ColourScore(other, otherTop) + 0.2);
}
