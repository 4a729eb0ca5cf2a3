/*
 * Compares the controls that InitInterface builds with a table of places, captions and hints.
 * Frame's SetUp makes a fresh set before each test, and controls are found by window and slot,
 * with slots counted from 1. Positions on the sprite sheet are checked by samples, and the last
 * test runs InitInterface again over changed state.
 */
#include "fixture.h"

namespace tumik {

namespace {

// Adds nothing to Frame; the separate class gives these tests their own suite name.
class ControlTable : public Frame {};

// The control's command is cast to int before it is compared, so the table fixes the order of the
// command values: 0 to 21, in window and slot order.
struct Row {
    int window, slot, command;
    Rect screen;
    const char* caption;
    const char* hint;
};

// Screen as Left, Top, Right, Bottom.
const Row Table[] = {
    {0, 1, 0, {530, 5, 555, 30}, "", "Minimize"},
    {0, 2, 1, {563, 5, 588, 30}, "", "Quit"},
    {0, 3, 2, {457, 45, 582, 85}, "Sound", "Sound options"},
    {0, 4, 3, {457, 90, 582, 130}, "Game", "Game settings"},
    {0, 5, 4, {457, 135, 582, 175}, "Info", "Information"},
    {0, 6, 5, {464, 189, 488, 213}, "", "Take back"},
    {0, 7, 6, {499, 189, 523, 213}, "", "New game"},
    {0, 8, 7, {525, 189, 549, 213}, "", "Open game"},
    {0, 9, 8, {551, 189, 575, 213}, "", "Save game"},
    {1, 1, 9, {270, 305, 395, 345}, "OK", "O.k."},
    {1, 2, 10, {270, 350, 395, 390}, "Cancel", "Cancel"},
    {1, 3, 11, {270, 90, 395, 130}, "En/Dis music", "Disable"},
    {1, 4, 12, {270, 135, 395, 175}, "MIDI file...", "Select MIDI-file"},
    {1, 5, 13, {270, 220, 395, 260}, "En/Dis sound", "Disable sound"},
    {2, 1, 14, {270, 305, 395, 345}, "OK", "O.k."},
    {2, 2, 15, {270, 350, 395, 390}, "Cancel", "Cancel"},
    {2, 3, 16, {95, 131, 351, 171}, "", "Change X-player"},
    {2, 4, 17, {95, 220, 351, 260}, "", "Change O-player"},
    {3, 1, 18, {270, 355, 395, 395}, "OK", "OK"},
    {3, 2, 19, {35, 35, 160, 75}, "Rules", "view rules"},
    {3, 3, 20, {160, 35, 285, 75}, "Options", "Options"},
    {3, 4, 21, {285, 35, 410, 75}, "About...", "About this game"},
};

TEST_F(ControlTable, EveryControlInItsPlace) {
    // 9 + 5 + 4 + 4 = 22 is also the number of rows in the table, so no counted control goes
    // unchecked.
    EXPECT_EQ(front.controlCount, (std::array<int, 4>{9, 5, 4, 4}));
    EXPECT_EQ(front.activeWindow, 0);
    for (const Row& r : Table) {
        const UIControl& c = front.controls[r.window][r.slot];
        EXPECT_EQ(static_cast<int>(c.command), r.command) << r.window << "/" << r.slot;
        EXPECT_EQ(c.screen, r.screen) << r.window << "/" << r.slot;
        EXPECT_EQ(c.caption, r.caption);
        EXPECT_EQ(c.hint, r.hint);
        EXPECT_FALSE(c.hover || c.pressed);
        // Every sprite is as large as the control it is drawn on.
        for (const Rect* s : {&c.spriteNormal, &c.spriteHover, &c.spritePressed}) {
            EXPECT_EQ(s->right - s->left, r.screen.right - r.screen.left);
            EXPECT_EQ(s->bottom - s->top, r.screen.bottom - r.screen.top);
        }
    }
    // Slots past the last used one, up to 10, must be blank; in window 0 with its nine controls
    // that is slot 10 alone.
    for (int w = 0; w <= 3; ++w)
        for (int slot = front.controlCount[w] + 1; slot <= 10; ++slot)
            EXPECT_TRUE(front.controls[w][slot].hint.empty());
}

TEST_F(ControlTable, SpritesOfTheMainBar) {
    const auto& bar = front.controls[MainBar];
    EXPECT_EQ(bar[1].spriteNormal, MakeRect(410, 5, 25, 25));
    EXPECT_EQ(bar[1].spriteHover, MakeRect(125, 174, 25, 25));
    EXPECT_EQ(bar[2].spritePressed, MakeRect(443, 5, 25, 25));
    EXPECT_EQ(bar[4].spritePressed, MakeRect(337, 135, 125, 40));
    // The icons are 24 pixels high and stacked in blocks of four, normal, hover and pressed, so
    // the next state lies 4 * 24 = 96 lower. Slot 6 has its tops at 75, 171 and 267.
    for (int slot = 6; slot <= 9; ++slot) {
        const Rect n = MakeRect(300, static_cast<std::int16_t>(75 + 24 * (slot - 6)), 24, 24);
        EXPECT_EQ(bar[slot].spriteNormal, n) << slot;
        EXPECT_EQ(bar[slot].spriteHover.top, n.top + 96);
        EXPECT_EQ(bar[slot].spritePressed.top, n.top + 192);
    }
    EXPECT_EQ(front.controls[SettingsWindow][3].spriteHover, MakeRect(473, 296, 256, 40));
    EXPECT_EQ(front.controls[InfoWindow][4].spritePressed, MakeRect(175, 155, 125, 40));
}

TEST_F(ControlTable, InitInterfaceResetsStateAndBuildsTheHelp) {
    // SetUp has already run InitInterface, so the state is changed first; otherwise the checks
    // would pass even if the second call reset nothing.
    front.mouse.drag = DragKind::MovesList;
    front.activeWindow = InfoWindow;
    front.controls[MainBar][3].hover = front.controls[MainBar][3].pressed = true;
    InitInterface(front);
    EXPECT_EQ(front.mouse.drag, DragKind::None);
    EXPECT_EQ(front.activeWindow, MainBar);
    EXPECT_FALSE(front.controls[MainBar][3].hover || front.controls[MainBar][3].pressed);
    EXPECT_EQ(front.helpLines.size(), 99u);
    ASSERT_EQ(front.helpPictureCount, 9);
    const std::pair<int, int> lineAndX[] = {{3, 16},  {13, 38}, {17, 38}, {28, 38}, {34, 38},
                                            {47, 10}, {61, 10}, {70, 10}, {94, 10}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(front.helpPictures[i].line, lineAndX[i].first);
        EXPECT_EQ(front.helpPictures[i].x, lineAndX[i].second);
    }
    EXPECT_EQ(front.helpPictures[0].source, MakeRect(118, 360, 68, 64));
    EXPECT_EQ(front.helpPictures[8].source, MakeRect(16, 35, 142, 64));
}

}  // namespace

}  // namespace tumik
