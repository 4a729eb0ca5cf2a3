// Positions from games of the computer against itself, each opened by a few scattered
// stones so that the games differ.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/search.h"

namespace tumik {

namespace aitest {

// Every position of each game before each computer move, up to maxMoves moves a game.
inline std::vector<Position> SelfPlayPositions(int games, int maxMoves, std::uint32_t seed = 12345) {
    std::vector<Position> out;
    SearchEngine engine;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
    };
    for (int g = 0; g < games; ++g) {
        Position p;
        const int opening = 1 + next(4);
        while (p.markCount < opening) {
            const Cell t{static_cast<std::int16_t>(5 + next(7)), static_cast<std::int16_t>(5 + next(7))};
            if (p.CanTurn(t)) p.MakeFrom(p, t);
        }
        const int levels[2] = {g % 3, (g / 3 + 1) % 3};
        for (int m = 0; m < maxMoves && !p.CheckEnd().Over(); ++m) {
            out.push_back(p);
            p.MakeFrom(p, *engine.ChooseMove(p, levels[p.turn]).move);
        }
    }
    return out;
}

}  // namespace aitest

}  // namespace tumik
