// Composing one full frame of a game in progress on the headless host.
#include <benchmark/benchmark.h>

#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "game/game.h"
#include "platform/headless_host.h"
#include "ui/controls.h"
#include "ui/mouse.h"

namespace {

void SetUpMidGame() {
    SetHost(std::make_unique<HeadlessHost>());
    InitDisplay();
    ResetGame(Game());
    InitInterface(Front());
    // Thirty marks spread over the board: fifteen pairs, the list scrolled to its end.
    for (int i = 0; i < 30; ++i) {
        const c_Turn T{1 + (i * 7) % 15, 1 + (i * 4 + i / 15) % 15};
        if (!Game().Position.CanTurn(T)) continue;
        const bool oMoves = Game().Position.Turn == 1;
        Game().MoveList.AddTurn(Game().Position, T);
        Game().Position.MakeFrom(Game().Position, T);
        if (oMoves) Game().MoveList.AddMove();
    }
    Game().XToMove = Game().Position.Turn == 0;
    ResetMovesListScroll(Front());
    Front().Mouse.HoverCol = 6;
    Front().Mouse.HoverRow = 9;
}

void BM_DrawScene(benchmark::State& state) {
    SetUpMidGame();
    for (auto _ : state) {
        DrawScene(DisplayCanvas(), Front(), Game().Position);
        benchmark::DoNotOptimize(BackSurface().GetPixel(300, 300));
    }
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
