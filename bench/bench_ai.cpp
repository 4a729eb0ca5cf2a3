// The computer player's speed on mid-game positions of its own games, the fast search
// beside the plain one: search nodes per second and the median and longest time of one
// move. Run with --benchmark_repetitions=N for steadier figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ai/movegen.h"
#include "ai/reference/literal.h"
#include "ai/search.h"
#include "ai/selfplay.h"

namespace tumik {

namespace {

// The list is built on the first call and kept, so both searches get the same positions in the
// same order. The AI tables are set up before the self-play that fills it.
const std::vector<Position>& MidGame() {
    static const std::vector<Position> positions = [] {
        InitAITables();
        std::vector<Position> out;
        for (const Position& p : aitest::SelfPlayPositions(18, 24))
            if (p.markCount >= 12) out.push_back(p);
        return out;
    }();
    return positions;
}

template <bool Fast>
void Move(benchmark::State& state) {
    const auto& positions = MidGame();
    const int level = static_cast<int>(state.range(0));
    std::vector<double> ms;
    std::int64_t nodes = 0;
    SearchEngine engine;
    std::size_t i = 0;
    for (auto _ : state) {
        // The index starts at 0 in every run and wraps at the end of the list, so the n-th move
        // timed is the same position for both searches.
        const Position& p = positions[i++ % positions.size()];
        const auto start = std::chrono::steady_clock::now();
        if constexpr (Fast) {
            const SearchResult result = engine.ChooseMove(p, level);
            benchmark::DoNotOptimize(result);
            nodes += result.nodes;
        } else {
            // This search leaves its node count outside its result, so the count is read straight
            // after the call.
            benchmark::DoNotOptimize(literal::ChooseAIMove(p, level));
            nodes += literal::AISearchNodes;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element is put in its place: with 10 times that is index 5, the sixth
    // shortest. The longest time is unaffected by the reordering.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["positions"] = static_cast<double>(positions.size());
}

void Levels(benchmark::internal::Benchmark* b) {
    b->ArgName("level")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
    // One iteration per position, so a run covers the whole set once. Apply calls this during
    // registration, so the self-play games are played before main starts.
    b->Iterations(static_cast<benchmark::IterationCount>(MidGame().size()));
}

BENCHMARK(Move<true>)->Name("fast")->Apply(Levels);
BENCHMARK(Move<false>)->Name("literal")->Apply(Levels);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
