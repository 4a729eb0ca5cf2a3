#include "display/text.h"
#include "ui_fixture.h"

namespace {

class ControlTable : public UiTest {};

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

bool SameRect(const Rect& a, const Rect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST_F(ControlTable, EveryControlInItsPlace) {
    EXPECT_EQ(front.ControlCount, (std::array<int, 4>{9, 5, 4, 4}));
    EXPECT_EQ(front.ActiveWindow, 0);
    for (const Row& r : Table) {
        const UIControl& c = front.Controls[r.window][r.slot];
        EXPECT_EQ(static_cast<int>(c.Command), r.command) << r.window << "/" << r.slot;
        EXPECT_TRUE(SameRect(c.Screen, r.screen)) << r.window << "/" << r.slot;
        EXPECT_EQ(c.Caption, r.caption);
        EXPECT_EQ(c.Hint, r.hint);
        EXPECT_FALSE(c.Hover || c.Pressed);
        // Every sprite is as large as the control it is drawn on.
        for (const Rect* s : {&c.SpriteNormal, &c.SpriteHover, &c.SpritePressed}) {
            EXPECT_EQ(s->Right - s->Left, r.screen.Right - r.screen.Left);
            EXPECT_EQ(s->Bottom - s->Top, r.screen.Bottom - r.screen.Top);
        }
    }
    for (int w = 0; w <= 3; ++w)
        for (int slot = front.ControlCount[w] + 1; slot <= 10; ++slot)
            EXPECT_TRUE(front.Controls[w][slot].Hint.empty());
}

TEST_F(ControlTable, SpritesOfTheMainBar) {
    const auto& bar = front.Controls[MainBar];
    EXPECT_TRUE(SameRect(bar[1].SpriteNormal, MakeRect(410, 5, 25, 25)));
    EXPECT_TRUE(SameRect(bar[1].SpriteHover, MakeRect(125, 174, 25, 25)));
    EXPECT_TRUE(SameRect(bar[2].SpritePressed, MakeRect(443, 5, 25, 25)));
    EXPECT_TRUE(SameRect(bar[4].SpritePressed, MakeRect(337, 135, 125, 40)));
    for (int slot = 6; slot <= 9; ++slot) {
        const Rect n = MakeRect(300, static_cast<std::int16_t>(75 + 24 * (slot - 6)), 24, 24);
        EXPECT_TRUE(SameRect(bar[slot].SpriteNormal, n)) << slot;
        EXPECT_EQ(bar[slot].SpriteHover.Top, n.Top + 96);
        EXPECT_EQ(bar[slot].SpritePressed.Top, n.Top + 192);
    }
    EXPECT_TRUE(SameRect(front.Controls[SettingsWindow][3].SpriteHover, MakeRect(473, 296, 256, 40)));
    EXPECT_TRUE(SameRect(front.Controls[InfoWindow][4].SpritePressed, MakeRect(175, 155, 125, 40)));
}

TEST_F(ControlTable, InitInterfaceResetsStateAndBuildsTheHelp) {
    front.Mouse.MovesListDragging = true;
    front.ActiveWindow = InfoWindow;
    front.Controls[MainBar][3].Hover = front.Controls[MainBar][3].Pressed = true;
    InitInterface(front);
    EXPECT_FALSE(front.Mouse.MovesListDragging);
    EXPECT_EQ(front.ActiveWindow, MainBar);
    EXPECT_FALSE(front.Controls[MainBar][3].Hover || front.Controls[MainBar][3].Pressed);
    EXPECT_EQ(front.HelpLines.size(), 99u);
    ASSERT_EQ(front.HelpPictureCount, 9);
    const std::pair<int, int> lineAndX[] = {{3, 16},  {13, 38}, {17, 38}, {28, 38}, {34, 38},
                                            {47, 10}, {61, 10}, {70, 10}, {94, 10}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(front.HelpPictures[i].Line, lineAndX[i].first);
        EXPECT_EQ(front.HelpPictures[i].X, lineAndX[i].second);
    }
    EXPECT_TRUE(SameRect(front.HelpPictures[0].Source, MakeRect(118, 360, 68, 64)));
    EXPECT_TRUE(SameRect(front.HelpPictures[8].Source, MakeRect(16, 35, 142, 64)));
}

}  // namespace
