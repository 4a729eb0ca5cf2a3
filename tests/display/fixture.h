// A headless frame: surfaces, controls and tables set up, a fresh game, the pointer
// far outside the window.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ai/search.h"
#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/status.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/headless_host.h"
#include "ui/commands.h"
#include "ui/controls.h"
#include "ui/mouse.h"

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        auto h = std::make_unique<HeadlessHost>();
        host = h.get();
        SetHost(std::move(h));
        host->Window = Point{100, 100};
        host->Cursor = Point{0, 0};
        InitDisplay(surfaces);
        ResetGame(game);
        InitInterface(front);
    }

    // Plays (column, row) moves alternately from X, recording them as the game does.
    void Play(const std::vector<c_Turn>& moves) {
        for (const c_Turn& T : moves) {
            const bool oMoves = game.Position.Turn == 1;
            game.MoveList.AddTurn(game.Position, T.y, T.x);
            game.Position.MakeFrom(game.Position, T);
            if (oMoves) game.MoveList.AddMove();
            game.XToMove = game.Position.Turn == 0;
        }
    }

    // The pointer at a window position.
    void PointAt(Point p) { host->Cursor = Point{host->Window.x + p.x, host->Window.y + p.y}; }

    std::uint32_t At(int x, int y) const { return surfaces.Back->GetPixel(x, y); }
    static int Centre(int cell) { return 25 * cell + 23; }

    HeadlessHost* host = nullptr;
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
};

// A sheet whose every pixel tells where it came from, so a copy can be traced to its source.
inline std::uint32_t SheetPattern(int x, int y) { return RGB(x & 255, y & 255, 128 + 32 * (x >> 8) + 8 * (y >> 8)); }

inline void InstallPatternSheet(DisplaySurfaces& surfaces) {
    auto sheet = std::make_unique<Surface>(730, 459);
    for (int y = 0; y < 459; ++y)
        for (int x = 0; x < 730; ++x) sheet->SetPixel(x, y, SheetPattern(x, y));
    sheet->KeyBlack = true;
    surfaces.Sprite = std::move(sheet);
}

// True when the w x h block of a at (ax, ay) equals the block of b at (bx, by).
inline bool SameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.GetPixel(ax + x, ay + y) != b.GetPixel(bx + x, by + y)) return false;
    return true;
}
