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
            const int toMove = p.turn == 0 ? -1 : 1;
            out.push_back({ai::CellsOf(p), toMove});
            out.push_back({ai::CellsOf(p), -toMove});
        }
        return out;
    }();
    return tasks;
}

// Whether a stone of value v at (r, c) would make five or more in a row.
bool Completes(const FoursCells& cells, int r, int c, int v) {
    static constexpr int Steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    auto at = [&](int rr, int cc) { return rr >= 0 && rr < 15 && cc >= 0 && cc < 15 && cells[rr * 15 + cc] == v; };
    for (const auto& s : Steps) {
        int run = 1;
        for (int k = 1; at(r + k * s[0], c + k * s[1]); ++k) ++run;
        for (int k = 1; at(r - k * s[0], c - k * s[1]); ++k) ++run;
        if (run >= 5) return true;
    }
    return false;
}

// Whether v has a cell that makes five.
bool HasFour(const FoursCells& cells, int v) {
    for (int i = 0; i < 225; ++i)
        if (cells[i] == 0 && Completes(cells, i / 15, i % 15, v)) return true;
    return false;
}

// A square of 9 to 15 cells filled at random to a fifth to two thirds, no stone completing
// a five; in three positions of four no stone either leaves its side a cell that makes
// five, so that every win has to be built from the threes. Both sides of each.
const std::vector<Task>& Crowded() {
    static const std::vector<Task> tasks = [] {
        std::mt19937 rng(4242);
        std::vector<Task> out;
        for (int n = 0; n < 3000; ++n) {
            const int size = 9 + static_cast<int>(rng() % 7);
            const int top = static_cast<int>(rng() % (16 - size)), left = static_cast<int>(rng() % (16 - size));
            const int stones = size * size * (20 + static_cast<int>(rng() % 46)) / 100;
            const bool noFours = rng() % 4 != 0;
            FoursCells cells{};
            int v = -1;
            for (int placed = 0, tries = 0; placed < stones && tries < 3000; ++tries) {
                const int r = top + static_cast<int>(rng() % size), c = left + static_cast<int>(rng() % size);
                if (cells[r * 15 + c] != 0 || Completes(cells, r, c, v)) continue;
                cells[r * 15 + c] = static_cast<std::int8_t>(v);
                if (noFours && HasFour(cells, v)) {
                    cells[r * 15 + c] = 0;
                    continue;
                }
                v = -v;
                ++placed;
            }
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
