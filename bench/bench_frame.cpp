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

void SetUpMidGame(GameState& game, FrontState& front, DisplaySurfaces& surfaces) {
    SetHost(std::make_unique<HeadlessHost>());
    InitDisplay(surfaces);
    ResetGame(game);
    InitInterface(front);
    // Thirty marks spread over the board: fifteen pairs, the list scrolled to its end.
    for (int i = 0; i < 30; ++i) {
        const c_Turn T{static_cast<std::int16_t>(1 + (i * 7) % 15), static_cast<std::int16_t>(1 + (i * 4 + i / 15) % 15)};
        if (!game.Position.CanTurn(T)) continue;
        const bool oMoves = game.Position.Turn == 1;
        game.MoveList.AddTurn(game.Position, T.y, T.x);
        game.Position.MakeFrom(game.Position, T);
        if (oMoves) game.MoveList.AddMove();
    }
    game.XToMove = game.Position.Turn == 0;
    ResetMovesListScroll(front, game.MoveList);
    front.Mouse.HoverCol = 6;
    front.Mouse.HoverRow = 9;
}

void BM_DrawScene(benchmark::State& state) {
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
    SetUpMidGame(game, front, surfaces);
    for (auto _ : state) {
        DrawScene(surfaces, front, game);
        benchmark::DoNotOptimize(surfaces.Back->GetPixel(300, 300));
    }
}
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
