// A headless frame: surfaces, controls and tables set up, a fresh game, the pointer
// far outside the window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

#include "ai/search.h"
#include "display/controls.h"
#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/status.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/headless_host.h"

namespace tumik {

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        host.window = Point{100, 100};
        host.cursor = Point{0, 0};
        InitDisplay(surfaces);
        ResetGame(game);
        InitInterface(front);
    }

    // Plays (column, row) moves alternately from X, recording them as the game does.
    void Play(const std::vector<Cell>& moves) {
        for (const Cell& T : moves) {
            PlayAndRecord(game.record, game.position, T);
            game.panelShowsX = game.position.turn == 0;
        }
    }

    // The pointer at a window position.
    void PointAt(Point p) { host.cursor = Point{host.window.x + p.x, host.window.y + p.y}; }
    // Where the frames see the pointer.
    Point Pointer() const { return PointerInWindow(host); }

    std::uint32_t At(int x, int y) const { return surfaces.back->GetPixel(x, y); }

    HeadlessHost host;
    GameState game;
    FrontState front;
    DisplaySurfaces surfaces;
};

// A sheet whose every pixel tells where it came from, so a copy can be traced to its source.
inline std::uint32_t SheetPattern(int x, int y) { return Rgb(x & 255, y & 255, 128 + 32 * (x >> 8) + 8 * (y >> 8)); }

inline void InstallPatternSheet(DisplaySurfaces& surfaces) {
    auto sheet = std::make_unique<Surface>(730, 459);
    for (int y = 0; y < 459; ++y)
        for (int x = 0; x < 730; ++x) sheet->SetPixel(x, y, SheetPattern(x, y));
    sheet->keyBlack = true;
    surfaces.sprite = std::move(sheet);
}

// True when the w x h block of a at (ax, ay) equals the block of b at (bx, by).
inline bool SameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.GetPixel(ax + x, ay + y) != b.GetPixel(bx + x, by + y)) return false;
    return true;
}

// The pixels of area where a and b differ, each surface read at the same place. Row by
// row: the comparisons of whole frames after every event add up.
inline int DifferingPixels(const Surface& a, const Surface& b, const Rect& area) {
    assert(area.left >= 0 && area.top >= 0 && area.right <= std::min(a.Width(), b.Width()) &&
           area.bottom <= std::min(a.Height(), b.Height()));
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t *rowA = a.Row(y), *rowB = b.Row(y);
        for (int x = area.left; x < area.right; ++x) n += ((rowA[x] ^ rowB[x]) & 0xFFFFFFu) != 0;
    }
    return n;
}

}  // namespace tumik
