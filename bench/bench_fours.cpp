// The win-by-fours finder on every position of the computer's own games and on crowded
// random positions full of threes and fours, searched for both sides with the default
// limits: the median and the longest time of one search and the positions searched per
// second. The sets are fixed: the games and the random positions come from fixed seeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "ai/board.h"
#include "ai/fours.h"
#include "ai/movegen.h"
#include "ai/random_boards.h"
#include "ai/selfplay.h"

namespace tumik {
namespace {

using ai::FoursCells;
using ai::FoursFinder;
using ai::FoursResult;
using ai::FoursVerdict;

struct Task {
    FoursCells cells;
    int side;
};

// Both sides of every position before a computer move.
const std::vector<Task>& SelfPlay() {
    static const std::vector<Task> tasks = [] {
        InitAITables();
        std::vector<Task> out;
        for (const Position& p : aitest::SelfPlayPositions(30, 80)) {
            const int toMove = p.MarkToMove();
            out.push_back({ai::CellsOf(p), toMove});
            out.push_back({ai::CellsOf(p), -toMove});
        }
        return out;
    }();
    return tasks;
}

// Crowded boards of a square of 9 to 15 cells filled to a fifth to two thirds, both sides
// of each.
const std::vector<Task>& Crowded() {
    static const std::vector<Task> tasks = [] {
        std::mt19937 rng(4242);
        std::vector<Task> out;
        for (int n = 0; n < 3000; ++n) {
            const FoursCells cells = aitest::CrowdedBoard(rng, {.minSize = 9, .maxSize = 15, .minFill = 20, .maxFill = 65, .tries = 3000});
            out.push_back({cells, -1});
            out.push_back({cells, 1});
        }
        return out;
    }();
    return tasks;
}

// The crowded searches that have no win within two moves: those go deep, or to the end.
const std::vector<Task>& Deep() {
    static const std::vector<Task> tasks = [] {
        FoursFinder finder;
        std::vector<Task> out;
        for (const Task& t : Crowded())
            if (finder.Find(t.cells, t.side, {2}).verdict != FoursVerdict::Win) out.push_back(t);
        return out;
    }();
    return tasks;
}

// Each search is timed Runs times and its shortest time kept, so that a moment the machine
// spends elsewhere does not pass for a slow search.
constexpr int Runs = 3;

template <const std::vector<Task>& (*Tasks)()>
void Find(benchmark::State& state) {
    const std::vector<Task>& tasks = Tasks();
    FoursFinder finder;
    std::vector<double> ms;
    std::int64_t nodes = 0, wins = 0, unknown = 0, longest = 0, mostNodes = 0;
    double total = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const Task& t = tasks[i++ % tasks.size()];
        double best = 1e9;
        FoursResult result;
        for (int run = 0; run < Runs; ++run) {
            const auto start = std::chrono::steady_clock::now();
            result = finder.Find(t.cells, t.side);
            benchmark::DoNotOptimize(result);
            best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        ms.push_back(best);
        total += best;
        nodes += result.nodes;
        mostNodes = std::max(mostNodes, result.nodes);
        wins += result.verdict == FoursVerdict::Win;
        unknown += result.verdict == FoursVerdict::Unknown;
        longest = std::max<std::int64_t>(longest, result.moves);
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["nodes_per_s"] = static_cast<double>(nodes) / (total / 1000.0);
    state.counters["max_nodes"] = static_cast<double>(mostNodes);
    state.counters["positions"] = static_cast<double>(tasks.size());
    state.counters["wins"] = static_cast<double>(wins);
    state.counters["unknown"] = static_cast<double>(unknown);
    state.counters["longest_win"] = static_cast<double>(longest);
}

BENCHMARK(Find<SelfPlay>)->Name("fours/selfplay")->Unit(benchmark::kMillisecond)->Iterations(
    static_cast<benchmark::IterationCount>(SelfPlay().size()));
BENCHMARK(Find<Crowded>)->Name("fours/crowded")->Unit(benchmark::kMillisecond)->Iterations(
    static_cast<benchmark::IterationCount>(Crowded().size()));
BENCHMARK(Find<Deep>)->Name("fours/crowded_deep")->Unit(benchmark::kMillisecond)->Iterations(
    static_cast<benchmark::IterationCount>(Deep().size()));

}  // namespace
}  // namespace tumik

BENCHMARK_MAIN();
