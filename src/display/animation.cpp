#include "display/animation.h"

#include <cmath>
#include <cstdint>

#include "display/display.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"

namespace tumik {

namespace {

constexpr double OStep = 113.09733552923244 / 180;   // 36 degrees

// Composes what changed in the frame without the new mark (the highlight goes in this
// phase) and keeps a copy of the mark's cell, in work at the same place, to draw each step over.
std::uint32_t BeginAnimation(Host& host, DisplaySurfaces& surfaces, const FrontState& front, GameState& game,
                             const Cell& cell) {
    game.phase = PhaseAnimation;
    DrawFrameChanges(host, surfaces, front, game);
    const Rect area = MarkArea(cell);
    CopyRect(*surfaces.work, area.left, area.top, *surfaces.back, area, false);
    return host.Milliseconds();
}

void RestoreCell(DisplaySurfaces& surfaces, const Cell& cell) {
    const Rect area = MarkArea(cell);
    CopyRect(*surfaces.back, area.left, area.top, *surfaces.work, area, false);
}

// The first step also shows what changed in the frame the animation draws over (the
// hover highlight went); every step changes the new mark's cell.
void PresentStep(Host& host, DisplaySurfaces& surfaces, const Cell& cell) {
    NoteDrawnOver(surfaces, MarkArea(cell));
    PresentFrameChanges(host, surfaces);
}

void WhiteLine(Surface& back, int x1, int y1, int x2, int y2) {
    back.foreColor = Rgb(255, 255, 255);
    back.drawWidth = 3;
    DrawLine(back, x1, y1, x2, y2);
}

}  // namespace

bool AwaitStep(Host& host, std::uint32_t& t, std::uint32_t ms, const std::function<bool()>& meanwhile) {
    for (;;) {
        if (meanwhile && !meanwhile()) return false;
        const std::uint32_t now = host.Milliseconds();
        if (now - t > ms) {
            t = now;
            return true;
        }
        host.Pause(1);
    }
}

void AnimateNewX(Host& host, DisplaySurfaces& surfaces, const FrontState& front, GameState& game, const Cell& cell) {
    const int x0 = CellCentre(cell.x) - 10, y0 = CellCentre(cell.y) - 10;   // the cross's top left
    Surface& back = *surfaces.back;
    std::uint32_t t = BeginAnimation(host, surfaces, front, game, cell);
    for (int e = 0; e < 20; e += 2) {
        RestoreCell(surfaces, cell);
        WhiteLine(back, x0, y0, x0 + e, y0 + e);
        PresentStep(host, surfaces, cell);
        AwaitStep(host, t, 15);
    }
    for (int e = 0; e < 20; e += 2) {
        RestoreCell(surfaces, cell);
        WhiteLine(back, x0 + 20, y0, x0 + 20 - e, y0 + e);
        WhiteLine(back, x0, y0, x0 + 20, y0 + 20);
        PresentStep(host, surfaces, cell);
        AwaitStep(host, t, 10);
    }
}

void AnimateNewO(Host& host, DisplaySurfaces& surfaces, const FrontState& front, GameState& game, const Cell& cell) {
    const int cx = CellCentre(cell.x), cy = CellCentre(cell.y);
    Surface& back = *surfaces.back;
    std::uint32_t t = BeginAnimation(host, surfaces, front, game, cell);
    double a = OStep;
    for (int k = 0; k < 10; ++k, a += OStep) {
        RestoreCell(surfaces, cell);
        if (k == 9) {
            // The whole turn is drawn as the mark itself, so nothing moves when the
            // composed frame takes over from the animation.
            back.drawWidth = 3;
            DrawNought(back, cx, cy, Rgb(255, 255, 255));
        } else {
            const int ex = RoundEven(cx + 10 * std::cos(a)), ey = RoundEven(cy - 10 * std::sin(a));
            DrawArc(back, cx - 10, cy - 10, cx + 10, cy + 10, cx + 10, cy, ex, ey);
        }
        PresentStep(host, surfaces, cell);
        AwaitStep(host, t, 50);
    }
}

}  // namespace tumik
