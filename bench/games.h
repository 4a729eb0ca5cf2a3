// The games the analysis benchmarks run on: two fixed sets of 20 games of 100 marks, the
// computer against itself ("AI easy" and "AI medium", a move that would make five traded for a
// harmless one, so that the game goes on with wins left on the board), and marks at random
// beside the marks already down, none making five.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "ai/movegen.h"
#include "ai/search.h"
#include "model/movelist.h"
#include "model/position.h"

namespace tumik::benchgames {

constexpr int Marks = 100;
constexpr int Games = 20;

inline bool MakesFive(const Position& position, const Cell& cell) {
    Position after;
    after.MakeFrom(position, cell);
    return after.CheckEnd().Five();
}

// An empty cell next to a mark (the centre on an empty board) that makes no five.
inline Cell BesideTheMarks(const Position& position, std::mt19937& rng) {
    std::vector<Cell> cells;
    for (int y = 1; y <= Position::Size; ++y)
        for (int x = 1; x <= Position::Size; ++x) {
            if (!position.CanTurn(Cell{x, y}) || MakesFive(position, Cell{x, y})) continue;
            bool near = position.markCount == 0 && x == 8 && y == 8;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = Position::OnBoard(Cell{x + dx, y + dy}) && position.Field(Cell{x + dx, y + dy}) != 0;
            if (near) cells.push_back(Cell{x, y});
        }
    return cells[rng() % cells.size()];
}

template <bool Computer>
GameRecord PlayGame(std::uint32_t seed) {
    std::mt19937 rng(seed);
    GameRecord record;
    record.Init(Human, Human);
    Position position;
    position.Clear();
    SearchEngine engine;
    while (position.markCount < Marks) {
        Cell cell = BesideTheMarks(position, rng);
        if constexpr (Computer) {
            const std::optional<Cell> chosen = engine.ChooseMove(position, position.turn == 0 ? AIEasy : AIMedium).move;
            if (chosen && !MakesFive(position, *chosen)) cell = *chosen;
        }
        PlayAndRecord(record, position, cell);
    }
    return record;
}

// Computer: the computer's games, else the random ones; made once.
template <bool Computer>
const std::vector<GameRecord>& GameSet() {
    static const std::vector<GameRecord> games = [] {
        InitAITables();
        std::vector<GameRecord> out;
        for (int g = 0; g < Games; ++g) out.push_back(PlayGame<Computer>(1000 + g));
        return out;
    }();
    return games;
}

}  // namespace tumik::benchgames
