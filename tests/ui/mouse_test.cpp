#include "ui_fixture.h"

#include <set>

#include "support/boards.h"

namespace {

using Mouse_ = UiTest;

// Scattered cells that never give X a threat the computer has to answer.
std::vector<Point> HarmlessCells() {
    std::vector<Point> cells;
    for (int row : {1, 4, 7, 10, 13, 15})
        for (int column : {1, 4, 7, 10, 13, 15}) cells.push_back(CellPoint(row, column));
    return cells;
}

TEST_F(Mouse_, HumanXAgainstMediumOPlaysToAFinish) {
    int clicks = 0;
    for (const Point& p : HarmlessCells()) {
        if (game.Phase == PhaseGameOver) break;
        const int cx = (p.x - 35) / 25 + 1, cy = (p.y - 35) / 25 + 1;
        if (game.Position.Field(cy, cx) != 0) continue;
        const int before = game.Position.MarkCount;
        Click(p);
        ++clicks;
        ASSERT_EQ(game.Position.Field(cy, cx), -1);
        // The computer answers the same click unless the game ended.
        ASSERT_EQ(game.Position.MarkCount, before + 2);
        if (game.Phase != PhaseGameOver) {
            EXPECT_EQ(game.Phase, PhaseHumanMove);
            EXPECT_TRUE(game.XToMove);
        }
    }
    ASSERT_EQ(game.Phase, PhaseGameOver);
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.Winner, 1);   // harmless X never gets five
    EXPECT_EQ(Marks(-1), clicks);
    EXPECT_EQ(Marks(1), clicks);
    EXPECT_EQ(host->Beeps, 0);

    // Afterwards a press on the board drags the window instead of playing.
    const int marks = game.Position.MarkCount;
    Press(CellPoint(8, 9));
    EXPECT_TRUE(front.Mouse.WindowDragging);
    Release(CellPoint(8, 9));
    EXPECT_EQ(game.Position.MarkCount, marks);
    EXPECT_FALSE(front.Mouse.WindowDragging);
}

int RecordedHalves(const c_MoveList& list) {
    int n = 0;
    for (const c_Move& pair : list.Moves) n += (pair.XHalf.x != -1) + (pair.OHalf.x != -1);
    return n;
}

TEST_F(Mouse_, BoardPressesPlayBeepOrDoNothing) {
    game.MoveList.Init(Human, Human);
    Click(CellPoint(8, 8));
    ASSERT_EQ(game.Position.Field(8, 8), -1);
    struct Case {
        Point at;
        int beeps, marks;
    } cases[] = {
        {CellPoint(8, 8), 1, 1},          // occupied by X
        {Point{410, 200}, 0, 1},          // the line right of the last column
        {Point{200, 410}, 0, 1},          // the line below the last row
        {Point{35, 35}, 0, 2},            // the corner pixel of cell (1, 1)
        {CellPoint(1, 1), 1, 2},          // occupied by O
    };
    for (const Case& c : cases) {
        host->Beeps = 0;
        Click(c.at);
        EXPECT_EQ(host->Beeps, c.beeps) << c.at.x << "," << c.at.y;
        EXPECT_EQ(game.Position.MarkCount, c.marks) << c.at.x << "," << c.at.y;
        EXPECT_EQ(RecordedHalves(game.MoveList), c.marks) << c.at.x << "," << c.at.y;
        EXPECT_FALSE(front.Mouse.WindowDragging);
    }
    EXPECT_EQ(game.Position.Field(1, 1), 1);   // both human: the second mark is O's
}

TEST_F(Mouse_, ACommandFiresOnlyOnAReleaseOverThePressedControl) {
    const Point info = ControlPoint(MainBar, 5), newGame = ControlPoint(MainBar, 7), quit = ControlPoint(MainBar, 2);
    Press(newGame);
    EXPECT_TRUE(front.Controls[MainBar][7].Pressed);
    MoveTo(quit);
    Release(quit);
    EXPECT_FALSE(host->QuitCalled);
    for (int slot = 1; slot <= front.ControlCount[MainBar]; ++slot)
        EXPECT_FALSE(front.Controls[MainBar][slot].Pressed) << slot;
    EXPECT_EQ(front.ActiveWindow, MainBar);

    // Only the press and the release position count, not the way between.
    Press(info);
    MoveTo(Point{300, 300});
    MoveTo(info);
    Release(info);
    EXPECT_EQ(front.ActiveWindow, InfoWindow);
    EXPECT_FALSE(front.Controls[InfoWindow][1].Pressed);
}

TEST_F(Mouse_, EveryEventIsIgnoredWhileTheComputerThinksOrAnAnimationRuns) {
    std::set<int> probed;
    auto probe = [&] {
        if (game.Phase != PhaseThinking && game.Phase != PhaseAnimation) return;
        if (!probed.insert(game.Phase).second) return;
        const int marks = game.Position.MarkCount;
        const std::int16_t hover = front.Mouse.HoverCol;
        host->DragCursorShown = true;
        Form_MouseDown(session, CellPoint(1, 1));
        Form_MouseDown(session, ControlPoint(MainBar, 7));
        Form_MouseMove(session, Point{300, 300});
        Form_MouseUp(session, ControlPoint(MainBar, 7));
        EXPECT_EQ(game.Position.MarkCount, marks);
        EXPECT_FALSE(front.Controls[MainBar][7].Pressed);
        EXPECT_FALSE(front.Mouse.WindowDragging);
        EXPECT_EQ(front.Mouse.HoverCol, hover);
        EXPECT_TRUE(host->DragCursorShown);   // not even the pointer shape changes
    };
    host->OnPump = probe;      // the search and the flow between the two moves pump
    host->OnPresent = probe;   // the mark animations only present
    Click(CellPoint(8, 8));
    host->OnPump = host->OnPresent = nullptr;
    EXPECT_EQ(probed, (std::set<int>{PhaseThinking, PhaseAnimation}));
    EXPECT_EQ(game.Position.MarkCount, 2);
    EXPECT_EQ(game.Phase, PhaseHumanMove);
}

TEST_F(Mouse_, AReleaseDuringALongOperationDoesNotEndADrag) {
    Press(Point{500, 300});   // the moves list
    ASSERT_TRUE(front.Mouse.MovesListDragging);
    game.Phase = PhaseThinking;
    Release(Point{500, 300});
    EXPECT_TRUE(front.Mouse.MovesListDragging);
    game.Phase = PhaseHumanMove;
    Release(Point{500, 300});
    EXPECT_FALSE(front.Mouse.MovesListDragging);
    EXPECT_FALSE(host->Captured);
}

TEST_F(Mouse_, TheWindowFollowsThePointerOnTheScreen) {
    const Point start = host->Window;
    Press(Point{500, 20});   // the panel, no control
    ASSERT_TRUE(front.Mouse.WindowDragging);
    EXPECT_TRUE(host->Captured);
    // The event position lags behind a moving window; only the screen pointer counts.
    host->Cursor.x += 30, host->Cursor.y -= 10;
    Form_MouseMove(session, Point{500, 20});
    host->Cursor.x += 5, host->Cursor.y += 7;
    Form_MouseMove(session, Point{470, 30});
    EXPECT_EQ(host->Window.x, start.x + 35);
    EXPECT_EQ(host->Window.y, start.y - 3);
    Form_MouseUp(session, Point{500, 20});
    EXPECT_FALSE(front.Mouse.WindowDragging);
    EXPECT_FALSE(host->Captured);
}

TEST_F(Mouse_, AWindowDragStartsWhereThePressHappened) {
    const Point start = host->Window;
    // The pointer has moved on by the time the press is handled.
    host->Cursor = Point{start.x + 500 + 6, start.y + 20 - 4};
    Form_MouseDown(session, Point{500, 20});
    ASSERT_TRUE(front.Mouse.WindowDragging);
    host->Cursor = Point{start.x + 500 + 10, start.y + 20 + 10};
    Form_MouseMove(session, Point{500, 20});
    EXPECT_EQ(host->Window.x, start.x + 10);
    EXPECT_EQ(host->Window.y, start.y + 10);
    Release(Point{500, 20});
}

TEST_F(Mouse_, TheDragCursorShowsOverDraggableAreasOnly) {
    struct Case {
        int window;
        Point at;
        bool drag;
    } cases[] = {
        {MainBar, {459, 270}, true},  {MainBar, {580, 410}, true}, {MainBar, {458, 300}, false},
        {MainBar, {200, 200}, false}, {SoundWindow, {500, 300}, false}, {InfoWindow, {200, 86}, true},
        {InfoWindow, {200, 85}, false}, {InfoWindow, {500, 300}, false},
    };
    for (const Case& c : cases) {
        front.ActiveWindow = static_cast<WindowCode>(c.window);
        MoveTo(c.at);
        EXPECT_EQ(host->DragCursorShown, c.drag) << c.window << " " << c.at.x << "," << c.at.y;
    }
    // During a drag of the list the cursor stays, wherever the pointer goes.
    front.ActiveWindow = MainBar;
    Press(Point{500, 300});
    MoveTo(Point{100, 100});
    EXPECT_TRUE(host->DragCursorShown);
}

TEST_F(Mouse_, ButtonsDoNotLightUpDuringAListDrag) {
    Press(Point{500, 300});
    MoveTo(ControlPoint(MainBar, 3));
    EXPECT_FALSE(front.Controls[MainBar][3].Hover);
    Release(ControlPoint(MainBar, 3));   // the release ends the drag, then counts as a release
    EXPECT_FALSE(front.Mouse.MovesListDragging);
    EXPECT_EQ(front.ActiveWindow, MainBar);   // not pressed there, so nothing ran
    MoveTo(ControlPoint(MainBar, 3));
    EXPECT_TRUE(front.Controls[MainBar][3].Hover);
}

TEST_F(Mouse_, TheBoardIsRedrawnOnlyWhenTheHoveredCellChanges) {
    struct Step {
        Point at;
        int col, row;
        bool redraw;
    } steps[] = {
        {CellPoint(3, 4), 4, 3, true}, {Point{CellPoint(3, 4).x + 5, CellPoint(3, 4).y}, 4, 3, false},
        {CellPoint(3, 5), 5, 3, true}, {Point{410, 100}, 16, 3, true},
        {Point{411, 100}, -1, -1, true}, {Point{500, 100}, -1, -1, false},
    };
    for (const Step& s : steps) {
        MoveTo(s.at);
        EXPECT_EQ(front.Mouse.HoverCol, s.col) << s.at.x;
        EXPECT_EQ(front.Mouse.HoverRow, s.row) << s.at.x;
        EXPECT_EQ(front.Mouse.RedrawBoard, s.redraw) << s.at.x;
    }
}

}  // namespace

namespace {

// Pixels where the presented frame differs from a freshly composed one.
int DiffersFromFullFrame(App& app, const Surface& presented) {
    DrawScene(app.Surfaces, app.Front, app.Game);
    int n = 0;
    for (int y = 0; y < WindowHeight; ++y)
        for (int x = 0; x < WindowWidth; ++x) n += presented.GetPixel(x, y) != app.Surfaces.Back->GetPixel(x, y);
    return n;
}

TEST_F(Mouse_, APointerMoveLeavesTheFrameAFullRedrawWouldCompose) {
    game.MoveList.Init(Human, Human);
    const std::vector<c_Turn> moves = boards::DrawGameMoves();   // never a five
    for (int i = 0; i < 24; ++i) Click(CellPoint(moves[i].y, moves[i].x));   // enough pairs to scroll
    ASSERT_EQ(game.Position.MarkCount, 24);
    auto check = [&](const char* what) {
        ASSERT_TRUE(host->LastFrame);
        const Surface& presented = *host->LastFrame;
        EXPECT_EQ(DiffersFromFullFrame(app, presented), 0) << what;
    };
    MoveTo(CellPoint(3, 4)), check("hover a cell");
    MoveTo(CellPoint(3, 5)), check("hover the next cell");
    MoveTo(ControlPoint(MainBar, 4)), check("hover a button");
    Press(Point{500, 330});
    MoveTo(Point{500, 380}), check("drag the list");
    Release(Point{500, 380});
    ExecuteCommand(session, CommandCode::Information);
    MoveTo(ControlPoint(InfoWindow, 3)), check("hover a page button");
    Press(Point{200, 300});
    MoveTo(Point{200, 170}), check("drag the text");
    Release(Point{200, 170});
}

// A move is shown in a frame drawn while its mark was animated, so without the highlight;
// the first pointer move afterwards brings the highlight back, even inside the same cell.
TEST_F(Mouse_, TheHighlightReturnsWithTheFirstMoveAfterAClick) {
    game.MoveList.Init(Human, Human);
    MoveTo(CellPoint(7, 7));
    Click(CellPoint(7, 7));
    ASSERT_EQ(game.Position.Field(7, 7), -1);
    MoveTo(Point{CellPoint(7, 7).x + 3, CellPoint(7, 7).y});
    EXPECT_TRUE(front.Mouse.RedrawBoard);
    ASSERT_TRUE(host->LastFrame);
    EXPECT_EQ(DiffersFromFullFrame(app, *host->LastFrame), 0);
}

}  // namespace

namespace {

TEST_F(Mouse_, AReleaseThatEndsADragLeavesNoTraceOfIt) {
    struct Case {
        int window;
        Point press, release;
        bool dragCursor;   // the pointer's place alone decides now
    } cases[] = {
        {MainBar, {500, 330}, {500, 380}, true},      // list, released inside it
        {MainBar, {500, 330}, {200, 200}, false},     // list, released over the board
        {InfoWindow, {200, 300}, {200, 170}, true},   // text, released inside it
        {InfoWindow, {200, 300}, {500, 60}, false},   // text, released over the panel
    };
    for (const Case& c : cases) {
        front.ActiveWindow = static_cast<WindowCode>(c.window);
        DrawScene(surfaces, front, game);
        PresentScene(*surfaces.Back);
        Press(c.press);
        MoveTo(c.release);
        Release(c.release);
        ASSERT_TRUE(host->LastFrame);
        EXPECT_EQ(DiffersFromFullFrame(app, *host->LastFrame), 0) << c.release.x;   // no "drag" left in the status line
        EXPECT_EQ(host->DragCursorShown, c.dragCursor) << c.release.x;
    }
}

}  // namespace
