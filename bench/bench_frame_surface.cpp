// Costs of the surface operations a frame is built from.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/surface.h"

namespace tumik {

namespace {

// One target shared by the benchmarks here. Its pen, fill, colour and font outlive each benchmark,
// so what one leaves set is what the next one starts with.
Surface& Frame() {
    static Surface s(594, 444);
    return s;
}

void BM_OpaqueCopyWholeFrame(benchmark::State& state) {
    static Surface src(594, 444);
    for (auto _ : state) CopyRect(Frame(), 0, 0, src, Rect{0, 0, 594, 444}, false);
}
BENCHMARK(BM_OpaqueCopyWholeFrame);

void BM_KeyedCopyBoard(benchmark::State& state) {
    static Surface src(410, 410);
    src.keyBlack = true;
    // Lines at y = 0, 2, up to 408, 205 in all, drawn once before the timing starts.
    for (int y = 0; y < 410; y += 2) DrawLine(src, 0, y, 410, y);
    for (auto _ : state) CopyRect(Frame(), 0, 0, src, Rect{0, 0, 410, 410}, true);
}
BENCHMARK(BM_KeyedCopyBoard);

void BM_StretchTile(benchmark::State& state) {
    static Surface src(410, 410);
    for (auto _ : state) StretchCopy(Frame(), Rect{40, 35, 115, 110}, src, Rect{35, 35, 110, 110});
}
BENCHMARK(BM_StretchTile);

void BM_ClearBox(benchmark::State& state) {
    Surface& s = Frame();
    s.drawWidth = 10;
    s.fillStyle = FillSolid;
    // The box reaches past the 594 by 444 surface, so clipping is part of the cost.
    for (auto _ : state) DrawBox(s, 0, 0, 630, 445);
    // Put back, or later shapes on the shared surface would be drawn wide and filled.
    s.drawWidth = 1;
    s.fillStyle = FillTransparent;
}
BENCHMARK(BM_ClearBox);

void BM_GridLines(benchmark::State& state) {
    Surface& s = Frame();
    s.foreColor = Rgb(180, 180, 200);
    for (auto _ : state)
        for (int k = 0; k < 14; ++k) {
            // Fourteen lines each way, 25 pixels apart: the horizontal ones run from y = 60 to
            // 385, the vertical ones from x = 59 to 384.
            DrawLine(s, 35, 60 + 25 * k, 410, 60 + 25 * k);
            DrawLine(s, 59 + 25 * k, 35, 59 + 25 * k, 410);
        }
}
BENCHMARK(BM_GridLines);

void BM_WideCrossAndNought(benchmark::State& state) {
    Surface& s = Frame();
    s.drawWidth = 3;
    for (auto _ : state) {
        DrawLine(s, 40, 40, 60, 60);
        DrawLine(s, 40, 60, 60, 40);
        DrawCircle(s, 75, 50, 10);
    }
    s.drawWidth = 1;
}
BENCHMARK(BM_WideCrossAndNought);

void BM_Caption(benchmark::State& state) {
    TextFont f;
    f.name = "Bookman Old style";
    f.size = 16;
    f.bold = f.italic = true;
    Frame().foreColor = Rgb(255, 255, 255);
    // The font goes in as an argument, while the text colour is taken from the surface.
    for (auto _ : state) DrawTextInRect(Frame(), "New game", Rect{520, 60, 520, 60}, 0x121, f);
}
BENCHMARK(BM_Caption);

// The sixty board coordinate labels of every full frame.
void BM_CoordinateLabels(benchmark::State& state) {
    Surface& s = Frame();
    s.font.name = "Courier";
    s.font.size = 9;
    s.font.bold = true;
    s.foreColor = Rgb(255, 255, 255);
    const std::string letters = "abcdefghijklmno";
    for (auto _ : state)
        for (int k = 1; k <= 15; ++k) {
            // For k = 15 the letter is "o", at x = 45 + 350 = 395.
            DrawText(s, 45 + 25 * (k - 1), 18, letters.substr(k - 1, 1));
            DrawText(s, 45 + 25 * (k - 1), 412, letters.substr(k - 1, 1));
            DrawText(s, 22, 40 + 25 * (k - 1), std::to_string(k));
            DrawText(s, 416, 40 + 25 * (k - 1), std::to_string(k));
        }
}
BENCHMARK(BM_CoordinateLabels);

void BM_DiagonalWinArc(benchmark::State& state) {
    // The box from (-233, 15) to (181, 429) is 414 square: a circle of radius 207 about (-26,
    // 222), its centre left of the surface. The points (165, 142) and (54, 31) both lie on it, 191
    // and 80 pixels from the centre along the two axes.
    for (auto _ : state) DrawArcPen(Frame(), 3, Rgb(255, 255, 255), -233, 15, 181, 429, 165, 142, 54, 31);
}
BENCHMARK(BM_DiagonalWinArc);

}  // namespace

}  // namespace tumik

BENCHMARK_MAIN();
