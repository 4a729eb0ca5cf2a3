#include "ui_fixture.h"

#include "display/pop_up_windows.h"
#include "ui/dialogs.h"

namespace tumik {

namespace {

using Dialogs = UiTest;

// Columns of black from the left edge of tile (1, 2), which closes sideways, along its
// middle row: the offset of the shutter step, 38 when the tile is gone.
int TileOffset(const Surface& back) {
    int black = 0;
    while (black < 75 && back.GetPixel(110 + black, 72) == 0) ++black;
    return black > 38 ? 38 : black;
}

TEST_F(Dialogs, TheShutterClosesAndOpensAlongTheCurve) {
    // Plain grey artwork, so that only the shutter paints black.
    Surface& sprites = *surfaces.sprite;
    sprites.fillStyle = FillSolid;
    sprites.foreColor = sprites.fillColor = Rgb(128, 128, 128);
    DrawBox(sprites, 0, 0, sprites.Width(), sprites.Height());

    std::vector<int> offsets;
    std::vector<int> windows;
    bool allBlackAtStep12 = true;
    host->OnPresent = [&] {
        if (game.phase != PhaseAnimation) return;
        offsets.push_back(TileOffset(*surfaces.back));
        windows.push_back(front.activeWindow);
        if (offsets.size() == 12)
            for (int y = 36; y < 410; ++y)
                for (int x = 36; x < 410; ++x) allBlackAtStep12 &= surfaces.back->GetPixel(x, y) == 0;
    };
    const int pumps = host->pumpCount;
    OpenWindow(session, InfoWindow);
    const std::vector<int> curve = {0, 1, 3, 5, 8, 11, 15, 19, 23, 28, 33, 38};
    std::vector<int> expected = curve;
    expected.insert(expected.end(), curve.rbegin(), curve.rend());
    EXPECT_EQ(offsets, expected);
    EXPECT_TRUE(allBlackAtStep12);
    // The new window is there from the first step of the opening half.
    std::vector<int> expectedWindows(12, MainBar);
    expectedWindows.resize(24, InfoWindow);
    EXPECT_EQ(windows, expectedWindows);
    EXPECT_GE(host->pumpCount - pumps, 24);
    EXPECT_EQ(game.phase, PhaseHumanMove);
}

TEST_F(Dialogs, EachShutterStepLastsLongEnough) {
    for (std::uint32_t start : {1000u, 0xFFFFFFFFu - 500u}) {   // also across a wrap of the clock
        host->now = start;
        host->tickStep = 1;
        OpenWindow(session, SoundWindow);
        // 24 steps of more than 40 ms each.
        const std::uint32_t opened = host->now;
        EXPECT_GE(opened - start, 24u * 41);
        EXPECT_LE(opened - start, 24u * 41 + 200);
        CloseWindow(session);
        EXPECT_GE(host->now - opened, 24u * 51);
        EXPECT_LE(host->now - opened, 24u * 51 + 200);
        EXPECT_EQ(front.activeWindow, MainBar);
    }
}

TEST_F(Dialogs, TheWindowsShowTheCurrentSettings) {
    front.sound.musicEnabled = true;
    front.sound.soundEnabled = false;
    game.record.xPlayer = AIStrong, game.record.oPlayer = Human;
    ShowSettingsOnControls(front, game.record);
    DrawSoundWindow(*surfaces.back, front, *surfaces.sprite);
    EXPECT_EQ(front.controls[SoundWindow][3].caption, "Disable");
    EXPECT_EQ(front.controls[SoundWindow][5].caption, "Enable");
    DrawSettingsWindow(*surfaces.back, *surfaces.sprite);
    EXPECT_EQ(front.controls[SettingsWindow][3].caption, "AI strong");
    EXPECT_EQ(front.controls[SettingsWindow][4].caption, "Human");
    // The three green X marks above the X player's button.
    for (int x : {191, 222, 253}) EXPECT_EQ(surfaces.back->GetPixel(x, 115), Rgb(0, 255, 0)) << x;
}

}  // namespace

}  // namespace tumik
