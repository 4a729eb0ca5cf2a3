// Composing one full frame of a game in progress on the headless host, and beside it only
// what a pointer move from one cell to the next changes in it.
#include <benchmark/benchmark.h>

#include "display/controls.h"
#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "game/game.h"
#include "platform/headless_host.h"

namespace tumik {

namespace {

void SetUpMidGame(GameState& game, FrontState& front, DisplaySurfaces& surfaces) {
    InitDisplay(surfaces);
    ResetGame(game);
    InitInterface(front);
    // Thirty marks spread over the board: fifteen pairs, the list scrolled to its end.
    for (int i = 0; i < 30; ++i) {
        const Cell T{1 + (i * 7) % 15, 1 + (i * 4 + i / 15) % 15};
        if (!game.position.CanTurn(T)) continue;
        PlayAndRecord(game.record, game.position, T);
    }
    game.panelShowsX = game.position.turn == 0;
    ResetMovesListScroll(front, game.record);
    front.mouse.hover = Cell{6, 9};
}

void BM_DrawScene(benchmark::State& state) {
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
    SetUpMidGame(game, front, surfaces);
    const HeadlessHost host;
    for (auto _ : state) {
        DrawScene(surfaces, front, game, PointerInWindow(host));
        benchmark::DoNotOptimize(surfaces.back->GetPixel(300, 300));
    }
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMicrosecond);

// The highlight alternates between two cells of one row: two column strips are composed.
void BM_DrawChangesOfAPointerMove(benchmark::State& state) {
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
    SetUpMidGame(game, front, surfaces);
    const PointerQuery pointer = [] { return Point{200, 250}; };   // on the board
    DrawFrameChanges(surfaces, front, game, pointer);
    int i = 0;
    for (auto _ : state) {
        front.mouse.hover = Cell{6 + (i++ & 1), 9};
        DrawFrameChanges(surfaces, front, game, pointer);
        benchmark::DoNotOptimize(surfaces.back->GetPixel(300, 300));
    }
}
BENCHMARK(BM_DrawChangesOfAPointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
