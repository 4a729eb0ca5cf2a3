// The analysis of whole games of 100 marks, as "tumik --analyse" runs it: the median and
// the longest time of one game, on the two fixed sets of games.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

BENCHMARK(Analyse<true>)->Name("analysis/computer_games")->Unit(benchmark::kMillisecond)->Iterations(Games * 3);
BENCHMARK(Analyse<false>)->Name("analysis/random_games")->Unit(benchmark::kMillisecond)->Iterations(Games * 3);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
