// The redraws of the user interface on the headless host: a pointer move over the board,
// a drag of the help text, one frame of the pop-up shutter, and the first step back through
// a game, its analysis included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "display/board_geometry.h"
#include "display/controls.h"
#include "display/display.h"
#include "display/help_text.h"
#include "display/pop_up_windows.h"
#include "display/scene.h"
#include "game/game.h"
#include "games.h"
#include "platform/headless_host.h"
#include "ui/keys.h"
#include "ui/mouse.h"
#include "ui/session.h"

namespace tumik {

namespace {

// The game flow shows nothing here: the benchmarks play no move.
class Unseen : public Presentation {
public:
    void AnimateNewX(const Cell&) override {}
    void AnimateNewO(const Cell&) override {}
};

// What the handlers act on, fresh for each benchmark.
struct Screen {
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
    bool active = true;
    AudioPlayers audio;
    HeadlessHost host;
    Unseen presentation;
    SearchEngine engine;
    Session session{game, front, surfaces, active, audio, host, presentation, engine};
};

void SetUp(Screen& screen) {
    InitDisplay(screen.surfaces);
    ResetGame(screen.game);
    InitInterface(screen.front);
    // The window's first paint: the shown look is kept, so a measured redraw composes only
    // what it changes.
    RepaintFrame(screen.host, screen.surfaces, screen.front, screen.game);
}

// Alternates between two cells, so that every move redraws the board layers.
void BM_PointerMoveAcrossCells(benchmark::State& state) {
    Screen screen;
    SetUp(screen);
    int i = 0;
    for (auto _ : state) OnMouseMove(screen.session, Point{100 + CellPitch * (i++ & 1), 200});
}
BENCHMARK(BM_PointerMoveAcrossCells);

void BM_PointerMoveWithinACell(benchmark::State& state) {
    Screen screen;
    SetUp(screen);
    int i = 0;
    for (auto _ : state) OnMouseMove(screen.session, Point{100 + (i++ & 1), 200});
}
BENCHMARK(BM_PointerMoveWithinACell);

void BM_HelpTextDrag(benchmark::State& state) {
    Screen screen;
    SetUp(screen);
    screen.front.activeWindow = InfoWindow;
    screen.front.infoScroll = 630;
    OnMouseDown(screen.session, Point{200, 200});
    int i = 0;
    for (auto _ : state) {
        screen.host.cursor.y = screen.host.window.y + 200 + (i++ % 40) - 20;
        OnMouseMove(screen.session, Point{200, 200});
    }
}
BENCHMARK(BM_HelpTextDrag);

void BM_ShutterStep(benchmark::State& state) {
    Screen screen;
    SetUp(screen);
    int step = 0;
    for (auto _ : state) DrawShutterStep(*screen.surfaces.back, *screen.surfaces.shutter, (step++ % 12) * 3, ShutterPhase::Closing);
}
BENCHMARK(BM_ShutterStep);

// The first Ctrl+Left on a game of 100 marks, which analyses the game and shows the mark
// before the last: the median and the longest time over the set (the window's own target is
// 100 ms before it shows any progress).
template <bool Computer>
void BM_FirstReviewStep(benchmark::State& state) {
    Screen screen;
    SetUp(screen);
    screen.host.tickStep = 0;   // the headless clock stands, so that no progress frame is drawn
    const std::vector<GameRecord>& games = benchgames::GameSet<Computer>();
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.game.record = games[i++ % games.size()];
        ReplayRecord(screen.game.record, screen.game.position);
        screen.front.review = GameReview{};
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        OnKeyDown(screen.session, KeyStroke{GameKey::Left, KeyCtrl});
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}
BENCHMARK(BM_FirstReviewStep<true>)->Name("BM_FirstReviewStep/computer_games")->Unit(benchmark::kMillisecond)
    ->Iterations(benchgames::Games * 3);
BENCHMARK(BM_FirstReviewStep<false>)->Name("BM_FirstReviewStep/random_games")->Unit(benchmark::kMillisecond)
    ->Iterations(benchgames::Games * 3);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
