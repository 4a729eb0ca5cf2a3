// The analysis of whole games of 100 marks, as "tumik --analyse" runs it: the median and
// the longest time of one game, on the two fixed sets of games.h. And the hint on every
// position of the computer's games where the side to move wins by fours, which the finder
// alone answers: the time of one hint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/analysis.h"
#include "games.h"

namespace tumik {

namespace {

using benchgames::GameSet;
using benchgames::Games;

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

// Every position of the computer's games, after each mark, where the side to move wins by fours.
const std::vector<Position>& WinningPositions() {
    static const std::vector<Position> positions = [] {
        ai::FoursFinder finder;
        std::vector<Position> out;
        for (const GameRecord& record : GameSet<true>()) {
            Position position;
            position.Clear();
            for (const Cell& cell : RecordedMarks(record)) {
                position.MakeFrom(position, cell);
                if (!position.CheckEnd().Over() && FindWinByFours(finder, position).verdict == ai::FoursVerdict::Win)
                    out.push_back(position);
            }
        }
        return out;
    }();
    return positions;
}

void HintOnWins(benchmark::State& state) {
    const std::vector<Position>& positions = WinningPositions();
    SearchEngine engine;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::optional<Hint> hint = ChooseHint(engine, positions[i++ % positions.size()]);
        benchmark::DoNotOptimize(hint);
    }
    state.counters["positions"] = static_cast<double>(positions.size());
}

BENCHMARK(Analyse<true>)->Name("analysis/computer_games")->Unit(benchmark::kMillisecond)->Iterations(Games * 3);
BENCHMARK(Analyse<false>)->Name("analysis/random_games")->Unit(benchmark::kMillisecond)->Iterations(Games * 3);
BENCHMARK(HintOnWins)->Name("hint/wins_by_fours")->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
