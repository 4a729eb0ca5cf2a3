/*
 * Checks the status line at the bottom right of the window: which text StatusText picks, where the
 * text is drawn, and how the search's progress bar grows. The tests set the phase, result, active
 * window, hovered control, drag, hint and pointer, then compare the chosen text or draw and
 * compare pixels. The field is 150 by 29 pixels at (444, 415), and its empty picture comes from
 * (324, 415) on the sprite sheet.
 */
#include "fixture.h"

namespace tumik {

namespace {

class Status : public Frame {};

constexpr Point Outside{440, 5};      // on no area and no control
constexpr Point OnBoard{200, 200};
constexpr Point OnList{520, 300};
constexpr Point OnRules{90, 50};      // information window's "Rules", only hovered there

TEST_F(Status, TextFollowsThePriorities) {
    struct Case {
        int phase;
        bool over;
        int winner, window;
        int hoverSlot;   // of the active window, 0 none
        DragKind drag;
        Point pointer;
        const char* text;
    };
    // A drag of the list or the text comes first, then a hovered control, then an open window,
    // then the result of a finished game, and last the phase together with the pointer. So slot 7
    // gives "New game" instead of "O wins!", and "drag text" replaces "view rules".
    const Case cases[] = {
        {1, false, 0, 0, 0, DragKind::None, Outside, ""},
        {1, false, 0, 0, 0, DragKind::None, OnBoard, "Human player turn"},
        {1, false, 0, 0, 0, DragKind::None, OnList, "You can drag it!"},
        {2, false, 0, 0, 0, DragKind::None, OnList, "AI thinking..."},
        {3, false, 0, 0, 0, DragKind::None, OnList, "You can drag it!"},
        {3, false, 0, 0, 0, DragKind::None, OnBoard, ""},
        {0, false, 0, 0, 0, DragKind::None, Outside, "Start new game"},
        {0, true, -1, 0, 0, DragKind::None, OnList, "X wins!"},
        {0, true, 0, 0, 0, DragKind::None, OnBoard, "draw..."},
        {0, true, 1, 0, 0, DragKind::None, OnList, "O wins!"},
        {0, true, 1, 0, 7, DragKind::None, OnList, "New game"},
        {0, true, 1, 2, 0, DragKind::None, OnList, "Game settings"},
        {1, false, 0, 1, 0, DragKind::None, OnBoard, "Sound options"},
        {1, false, 0, 3, 0, DragKind::None, OnBoard, "information"},
        {1, false, 0, 3, 2, DragKind::None, OnRules, "view rules"},
        {1, false, 0, 0, 2, DragKind::MovesList, Outside, "drag moves list"},
        {1, false, 0, 3, 2, DragKind::InfoText, OnRules, "drag text"},
        {2, false, 0, 0, 0, DragKind::MovesList, OnList, "drag moves list"},
        {1, false, 0, 0, 0, DragKind::Window, OnBoard, "Human player turn"},
    };
    for (const Case& c : cases) {
        game.phase = static_cast<GamePhaseCode>(c.phase);
        game.gameOver = c.over;
        game.winner = static_cast<std::int16_t>(c.winner);
        front.activeWindow = static_cast<WindowCode>(c.window);
        // The controls keep their flags from case to case, so an old hover must be cleared or it
        // would hide the texts that rank below it.
        for (auto& window : front.controls)
            for (UIControl& ctl : window) ctl.hover = false;
        if (c.hoverSlot) front.controls[c.window][c.hoverSlot].hover = true;
        front.mouse.drag = c.drag;
        EXPECT_EQ(StatusText(front, game, c.pointer), c.text) << "phase " << c.phase << " window " << c.window << " slot "
                                                          << c.hoverSlot << " at " << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(Status, TheHintTellsOfAWinByFoursAndFitsTheField) {
    struct Case {
        const char* name;
        MoveHint hint;
        Cell highlight;
        const char* text;
    } cases[] = {
        {"a hint", {{{8, 8}, HintKind::Search}, true}, {8, 8}, "Hint: h8"},
        {"a win by fours", {{{13, 12}, HintKind::WinByFours, 3}, true}, {13, 12}, "Hint: m12, wins by fours in 3"},
        {"a long one", {{{13, 13}, HintKind::WinByFours, 20}, true}, {13, 13}, "Hint: m13, wins by fours in 20"},
        {"told no more", {{{8, 8}, HintKind::WinByFours, 3}, false}, {8, 8}, ""},
        {"the highlight elsewhere", {{{8, 8}, HintKind::WinByFours, 3}, true}, {8, 9}, ""},
    };
    for (const Case& c : cases) {
        front.hint = c.hint;
        // The text needs the flag in MoveHint set and the highlight on the hinted cell. The cell
        // is named by column letter and row, so (13, 12) reads m12.
        front.mouse.hover = front.mouse.lastHover = c.highlight;
        EXPECT_EQ(StatusText(front, game, Outside), c.text) << c.name;
        // Drawn whole: the text's pixels reach as far left of its centre, 522, as right.
        PointAt(Outside);
        DrawScene(surfaces, front, game, Pointer());
        Surface field(150, 29);
        CopyRect(field, 0, 0, *surfaces.sprite, MakeRect(324, 415, 150, 29), false);
        // Both start beyond the field on the wrong side, so right is still -1 when no pixel
        // differs from the empty strip.
        int left = 594, right = -1;
        for (int y = 415; y < 444; ++y)
            for (int x = 444; x < 594; ++x)
                if (At(x, y) != field.GetPixel(x - 444, y - 415)) left = std::min(left, x), right = std::max(right, x);
        if (!*c.text) {
            EXPECT_EQ(right, -1) << c.name;
            continue;
        }
        // The centre 522 is not the field's middle, 519. A text too long for the field would be
        // cut 78 pixels to the left and 71 to the right, more than the tolerance of 2 allows.
        EXPECT_NEAR(522 - left, right - 522, 2) << c.name;
    }
}

TEST_F(Status, ControlsBeyondTheCountAreNotRead) {
    front.controls[InfoWindow][5].hover = true;
    // This hint must not come up: the slot lies past the window's number of controls, so the look
    // for a hovered one has to stop before it.
    front.controls[InfoWindow][5].hint = "stray";
    front.activeWindow = InfoWindow;
    EXPECT_EQ(StatusText(front, game, OnBoard), "information");
}

TEST_F(Status, DrawnTextReadsThePointerThroughTheWindowPosition) {
    // With the window away from the screen's origin, a pointer read without regard to its position
    // would land on another spot.
    host.window = Point{300, 200};
    PointAt(OnBoard);
    DrawStatusLine(*surfaces.back, StatusLookOf(front, game, [this] { return Pointer(); }), *surfaces.sprite);
    Surface withText(594, 444);
    CopyRect(withText, 0, 0, *surfaces.back, Rect{0, 0, 594, 444}, false);
    PointAt(Outside);
    DrawStatusLine(*surfaces.back, StatusLookOf(front, game, [this] { return Pointer(); }), *surfaces.sprite);
    EXPECT_FALSE(SameBlock(*surfaces.back, 444, 415, withText, 444, 415, 150, 29));
    // The empty text leaves the strip as copied from the sheet.
    EXPECT_TRUE(SameBlock(*surfaces.back, 444, 415, *surfaces.sprite, 324, 415, 150, 29));
}

TEST_F(Status, ProgressBarGrowsWithTheSearch) {
    InstallPatternSheet(surfaces);   // no strip pixel is pure blue
    game.phase = PhaseThinking;
    constexpr std::uint32_t Blue = Rgb(0, 0, 255);
    struct Case {
        int done, total, right;   // R, the box's exclusive right edge
    };
    // 119 / 2 = 59.5 goes to 60, 119 / 14 = 8.5 to 8. Probes on the bar's last row, below
    // the text drawn over it.
    const Case cases[] = {{30, 30, 579}, {1, 2, 520}, {1, 14, 468}, {0, 30, 460}, {5, 0, 460}};
    // R is 460 plus 119 * done / total, with halves going to the even number: 1 of 2 gives 460 +
    // 60 = 520. A total of 0 gives an empty bar.
    for (const Case& c : cases) {
        game.progress = {c.done, c.total};
        DrawStatusLine(*surfaces.back, StatusLookOf(front, game, [this] { return Pointer(); }), *surfaces.sprite);
        // The bar's last pixel is R - 1, and R itself stays free. With R at 460 neither may be
        // blue.
        EXPECT_EQ(At(c.right - 1, 428) == Blue, c.right > 460) << c.done << "/" << c.total;
        EXPECT_NE(At(c.right, 428), Blue) << c.done << "/" << c.total;
        if (c.right > 461) {
            EXPECT_EQ(At(461, 428), Blue);
        }
    }
    game.phase = PhaseHumanMove;
    // Even full progress shows no bar once the phase is no longer PhaseThinking.
    game.progress = {10, 10};
    DrawStatusLine(*surfaces.back, StatusLookOf(front, game, [this] { return Pointer(); }), *surfaces.sprite);
    EXPECT_NE(At(500, 428), Blue);
}

}  // namespace

}  // namespace tumik
