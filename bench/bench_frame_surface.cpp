// Costs of the surface operations a frame is built from.
#include <benchmark/benchmark.h>

#include "platform/surface.h"

namespace {

Surface& Frame() {
    static Surface s(594, 444);
    return s;
}

void BM_OpaqueCopyWholeFrame(benchmark::State& state) {
    static Surface src(594, 444);
    for (auto _ : state) BltFast(Frame(), 0, 0, src, Rect{0, 0, 594, 444}, false);
}
BENCHMARK(BM_OpaqueCopyWholeFrame);

void BM_KeyedCopyBoard(benchmark::State& state) {
    static Surface src(410, 410);
    src.KeyBlack = true;
    for (int y = 0; y < 410; y += 2) DrawLine(src, 0, y, 410, y);
    for (auto _ : state) BltFast(Frame(), 0, 0, src, Rect{0, 0, 410, 410}, true);
}
BENCHMARK(BM_KeyedCopyBoard);

void BM_StretchTile(benchmark::State& state) {
    static Surface src(410, 410);
    for (auto _ : state) Blt(Frame(), Rect{40, 35, 115, 110}, src, Rect{35, 35, 110, 110});
}
BENCHMARK(BM_StretchTile);

void BM_ClearBox(benchmark::State& state) {
    Surface& s = Frame();
    s.DrawWidth = 10;
    s.FillStyle = FillSolid;
    for (auto _ : state) DrawBox(s, 0, 0, 630, 445);
    s.DrawWidth = 1;
    s.FillStyle = FillTransparent;
}
BENCHMARK(BM_ClearBox);

void BM_GridLines(benchmark::State& state) {
    Surface& s = Frame();
    s.ForeColor = RGB(180, 180, 200);
    for (auto _ : state)
        for (int k = 0; k < 14; ++k) {
            DrawLine(s, 35, 60 + 25 * k, 410, 60 + 25 * k);
            DrawLine(s, 59 + 25 * k, 35, 59 + 25 * k, 410);
        }
}
BENCHMARK(BM_GridLines);

void BM_WideCrossAndNought(benchmark::State& state) {
    Surface& s = Frame();
    s.DrawWidth = 3;
    for (auto _ : state) {
        DrawLine(s, 40, 40, 60, 60);
        DrawLine(s, 40, 60, 60, 40);
        DrawCircle(s, 75, 50, 10);
    }
    s.DrawWidth = 1;
}
BENCHMARK(BM_WideCrossAndNought);

void BM_Caption(benchmark::State& state) {
    StdFont f;
    f.Name = "Bookman Old style";
    f.Size = 16;
    f.Bold = f.Italic = true;
    Frame().ForeColor = RGB(255, 255, 255);
    for (auto _ : state) DrawTextA(Frame(), "New game", Rect{520, 60, 520, 60}, 0x121, f);
}
BENCHMARK(BM_Caption);

}  // namespace

BENCHMARK_MAIN();
