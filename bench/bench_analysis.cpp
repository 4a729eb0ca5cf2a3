// The analysis of whole games of 100 marks, as "tumik --analyse" runs it: the median and
// the longest time of one game. Two fixed sets of 20 games: the computer against itself
// ("AI easy" and "AI medium", a move that would make five traded for a harmless one, so that
// the game goes on with wins left on the board), and marks at random beside the marks
// already down, none making five.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "ai/movegen.h"
#include "ai/search.h"
#include "game/analysis.h"

namespace tumik {

namespace {

constexpr int Marks = 100;
constexpr int Games = 20;

bool MakesFive(const Position& position, const Cell& cell) {
    Position after;
    after.MakeFrom(position, cell);
    return after.CheckEnd().Five();
}

// An empty cell next to a mark (the centre on an empty board) that makes no five.
Cell BesideTheMarks(const Position& position, std::mt19937& rng) {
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
            const Cell chosen = engine.ChooseMove(position, position.turn == 0 ? AIEasy : AIMedium).move;
            if (!MakesFive(position, chosen)) cell = chosen;
        }
        const bool oMoves = position.turn == 1;
        record.AddTurn(position, cell);
        position.MakeFrom(position, cell);
        if (oMoves) record.AddMove();
    }
    return record;
}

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

template <bool Computer>
void Analyse(benchmark::State& state) {
    const std::vector<GameRecord>& games = GameSet<Computer>();
    std::vector<double> ms;
    std::int64_t wins = 0, unknown = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const GameRecord& record = games[i++ % games.size()];
        const auto start = std::chrono::steady_clock::now();
        const GameAnalysis analysis = AnalyseGame(record);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        for (const MarkAnalysis& mark : analysis.marks) {
            wins += mark.before.verdict == ai::FoursVerdict::Win;
            unknown += mark.before.verdict == ai::FoursVerdict::Unknown;
        }
        benchmark::DoNotOptimize(analysis);
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["marks_with_a_win"] = static_cast<double>(wins) / static_cast<double>(ms.size());
    state.counters["unknown"] = static_cast<double>(unknown);
}

BENCHMARK(Analyse<true>)->Name("analysis/computer_games")->Unit(benchmark::kMillisecond)->Iterations(Games * 3);
BENCHMARK(Analyse<false>)->Name("analysis/random_games")->Unit(benchmark::kMillisecond)->Iterations(Games * 3);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
