#include "ui_fixture.h"

#include <functional>
#include <set>

#include "display/fixture.h"
#include "support/boards.h"
#include "support/recorder.h"
#include "ui/keys.h"

namespace tumik {

namespace {

class Mouse_ : public UiTest {
protected:
    // True when the event presents a part of the board: a whole frame or a part that meets it.
    bool PresentsBoard(const std::function<void()>& event) {
        const int presents = host->presentCount;
        const size_t partial = host->presentedRects.size();
        event();
        const int parts = static_cast<int>(host->presentedRects.size() - partial);
        if (host->presentCount - presents > parts) return true;
        for (size_t i = partial; i < host->presentedRects.size(); ++i)
            for (const Rect& r : host->presentedRects[i])
                if (Overlap(r, BoardArea)) return true;
        return false;
    }
};

// Scattered cells that never give X a threat the computer has to answer.
std::vector<Point> HarmlessCells() {
    std::vector<Point> cells;
    for (int row : {1, 4, 7, 10, 13, 15})
        for (int column : {1, 4, 7, 10, 13, 15}) cells.push_back(CellPoint({column, row}));
    return cells;
}

TEST_F(Mouse_, HumanXAgainstMediumOPlaysToAFinish) {
    int clicks = 0;
    for (const Point& p : HarmlessCells()) {
        if (game.phase == PhaseGameOver) break;
        const Cell cell = *CellUnder(p);
        if (game.position.Field(cell) != 0) continue;
        const int before = game.position.markCount;
        Click(p);
        ++clicks;
        ASSERT_EQ(game.position.Field(cell), -1);
        // The computer answers the same click unless the game ended.
        ASSERT_EQ(game.position.markCount, before + 2);
        if (game.phase != PhaseGameOver) {
            EXPECT_EQ(game.phase, PhaseHumanMove);
            EXPECT_TRUE(game.panelShowsX);
        }
    }
    ASSERT_EQ(game.phase, PhaseGameOver);
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.winner, 1);   // harmless X never gets five
    EXPECT_EQ(Marks(-1), clicks);
    EXPECT_EQ(Marks(1), clicks);
    EXPECT_EQ(host->beeps, 0);

    // Afterwards a press on the board drags the window instead of playing.
    const int marks = game.position.markCount;
    Press(CellPoint({9, 8}));
    EXPECT_EQ(front.mouse.drag, DragKind::Window);
    Release(CellPoint({9, 8}));
    EXPECT_EQ(game.position.markCount, marks);
    EXPECT_EQ(front.mouse.drag, DragKind::None);
}

// Where the desktop may move the window (on Wayland) is where a press starts the game's own
// window drag (on X11): each case is asked first, then pressed.
TEST_F(Mouse_, DraggableSpotsAreWherePressesDragTheWindow) {
    struct Case {
        const char* name;
        WindowCode window;
        GamePhaseCode phase;
        Point at;
        WindowCode controlWindow;   // with slot not 0, at is the middle of this control
        int slot;
        bool draggable;
    };
    const Case cases[] = {
        {"the title art", MainBar, PhaseHumanMove, {500, 15}, MainBar, 0, true},
        {"the frame left of the board", MainBar, PhaseHumanMove, {10, 200}, MainBar, 0, true},
        {"a cell to play", MainBar, PhaseHumanMove, CellPoint({8, 8}), MainBar, 0, false},
        {"a cell after the game", MainBar, PhaseGameOver, CellPoint({8, 8}), MainBar, 0, true},
        {"a button", MainBar, PhaseHumanMove, {}, MainBar, MainBarSlot::Sound, false},
        {"an icon after the game", MainBar, PhaseGameOver, {}, MainBar, MainBarSlot::NewGame, false},
        {"the moves list", MainBar, PhaseHumanMove, {500, 300}, MainBar, 0, false},
        {"the title art while the computer thinks", MainBar, PhaseThinking, {500, 15}, MainBar, 0, false},
        {"the title art during an animation", MainBar, PhaseAnimation, {500, 15}, MainBar, 0, false},
        {"the sound window's free board", SoundWindow, PhaseHumanMove, CellPoint({2, 2}), SoundWindow, 0, true},
        {"the sound window's button", SoundWindow, PhaseHumanMove, {}, SoundWindow, SoundSlot::Ok, false},
        {"a main button behind the settings window", SettingsWindow, PhaseHumanMove, {}, MainBar, MainBarSlot::Sound, true},
        {"the moves list behind the settings window", SettingsWindow, PhaseHumanMove, {500, 300}, SettingsWindow, 0, false},
        {"the information text", InfoWindow, PhaseHumanMove, CellPoint({8, 8}), InfoWindow, 0, false},
        {"beside the information window", InfoWindow, PhaseHumanMove, {10, 200}, InfoWindow, 0, true},
    };
    game.record.Init(Human, Human);
    for (const Case& c : cases) {
        front.activeWindow = c.window;
        game.phase = c.phase;
        const Point at = c.slot ? ControlPoint(c.controlWindow, c.slot) : c.at;
        EXPECT_EQ(StartsWindowDrag(front, game, at), c.draggable) << c.name;
        const GameState before = game;
        Press(at);
        EXPECT_EQ(front.mouse.drag == DragKind::Window, c.draggable) << c.name;
        front.mouse.drag = DragKind::None;
        for (int slot = 1; slot <= front.controlCount[c.window]; ++slot) front.controls[c.window][slot].pressed = false;
        game = before;
    }
}

TEST_F(Mouse_, BoardPressesPlayBeepOrDoNothing) {
    game.record.Init(Human, Human);
    Click(CellPoint({8, 8}));
    ASSERT_EQ(game.position.Field({8, 8}), -1);
    struct Case {
        Point at;
        int beeps, marks;
    } cases[] = {
        {CellPoint({8, 8}), 1, 1},          // occupied by X
        {Point{410, 200}, 0, 1},          // the line right of the last column
        {Point{200, 410}, 0, 1},          // the line below the last row
        {Point{35, 35}, 0, 2},            // the corner pixel of cell (1, 1)
        {CellPoint({1, 1}), 1, 2},          // occupied by O
    };
    for (const Case& c : cases) {
        host->beeps = 0;
        Click(c.at);
        EXPECT_EQ(host->beeps, c.beeps) << c.at.x << "," << c.at.y;
        EXPECT_EQ(game.position.markCount, c.marks) << c.at.x << "," << c.at.y;
        EXPECT_EQ(RecordedHalves(game.record), c.marks) << c.at.x << "," << c.at.y;
        EXPECT_EQ(front.mouse.drag, DragKind::None);
    }
    EXPECT_EQ(game.position.Field({1, 1}), 1);   // both human: the second mark is O's
}

TEST_F(Mouse_, ACommandFiresOnlyOnAReleaseOverThePressedControl) {
    const Point info = ControlPoint(MainBar, 5), newGame = ControlPoint(MainBar, 7), quit = ControlPoint(MainBar, 2);
    Press(newGame);
    EXPECT_TRUE(front.controls[MainBar][7].pressed);
    MoveTo(quit);
    Release(quit);
    EXPECT_FALSE(host->quitCalled);
    for (int slot = 1; slot <= front.controlCount[MainBar]; ++slot)
        EXPECT_FALSE(front.controls[MainBar][slot].pressed) << slot;
    EXPECT_EQ(front.activeWindow, MainBar);

    // Only the press and the release position count, not the way between.
    Press(info);
    MoveTo(Point{300, 300});
    MoveTo(info);
    Release(info);
    EXPECT_EQ(front.activeWindow, InfoWindow);
    EXPECT_FALSE(front.controls[InfoWindow][1].pressed);
}

TEST_F(Mouse_, EveryEventIsIgnoredWhileTheComputerThinksOrAnAnimationRuns) {
    std::set<int> probed;
    auto probe = [&] {
        if (game.phase != PhaseThinking && game.phase != PhaseAnimation) return;
        if (!probed.insert(game.phase).second) return;
        const int marks = game.position.markCount;
        const std::optional<Cell> hover = front.mouse.hover;
        const std::int16_t listScroll = front.movesListScroll;
        host->dragCursorShown = true;
        OnMouseWheel(session, Point{500, 330}, 1);
        EXPECT_EQ(front.movesListScroll, listScroll);
        OnMouseDown(session, CellPoint({1, 1}));
        OnMouseDown(session, ControlPoint(MainBar, 7));
        OnMouseMove(session, Point{300, 300});
        OnMouseUp(session, ControlPoint(MainBar, 7));
        EXPECT_EQ(game.position.markCount, marks);
        EXPECT_FALSE(front.controls[MainBar][7].pressed);
        EXPECT_EQ(front.mouse.drag, DragKind::None);
        EXPECT_EQ(front.mouse.hover, hover);
        EXPECT_TRUE(host->dragCursorShown);   // not even the pointer shape changes
    };
    host->OnPump = probe;      // the search and the flow between the two moves pump
    host->OnPresent = probe;   // the mark animations only present
    Click(CellPoint({8, 8}));
    host->OnPump = host->OnPresent = nullptr;
    EXPECT_EQ(probed, (std::set<int>{PhaseThinking, PhaseAnimation}));
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_EQ(game.phase, PhaseHumanMove);
}

TEST_F(Mouse_, AReleaseDuringALongOperationDoesNotEndADrag) {
    Press(Point{500, 300});   // the moves list
    ASSERT_EQ(front.mouse.drag, DragKind::MovesList);
    game.phase = PhaseThinking;
    Release(Point{500, 300});
    EXPECT_EQ(front.mouse.drag, DragKind::MovesList);
    game.phase = PhaseHumanMove;
    Release(Point{500, 300});
    EXPECT_EQ(front.mouse.drag, DragKind::None);
    EXPECT_FALSE(host->captured);
}

TEST_F(Mouse_, DraggingTheMovesListFollowsThePointerWithinTheList) {
    struct Case {
        int pairs, atPress, dy, scroll;
    };
    const Case cases[] = {
        {20, 165, 30, 135}, {20, 165, -30, 165}, {20, 100, 7, 93}, {20, 100, 1000, 0}, {20, 0, -1000, 165},
        {9, 0, -50, 0},     {10, 0, -50, 15},
    };
    for (const Case& c : cases) {
        game.record.Init(Human, Human);
        game.record.moves.clear();
        for (int i = 1; i <= c.pairs; ++i) {
            game.record.AddMove();
            game.record.moves.back().xHalf = Cell{1 + i % 15, 1 + (i / 15) % 15};
            game.record.moves.back().oHalf = Cell{1 + (i * 7) % 15, 15};
        }
        front.movesListScroll = static_cast<std::int16_t>(c.atPress);
        const Point press{500, 300};
        Press(press);
        ASSERT_EQ(front.mouse.drag, DragKind::MovesList);
        MoveTo(Point{510, press.y + c.dy});
        EXPECT_EQ(front.movesListScroll, c.scroll) << c.pairs << " pairs, dy " << c.dy;
        Release(Point{510, press.y + c.dy});
    }
}

TEST_F(Mouse_, TheWindowFollowsThePointerOnTheScreen) {
    const Point start = host->window;
    Press(Point{500, 20});   // the panel, no control
    ASSERT_EQ(front.mouse.drag, DragKind::Window);
    EXPECT_TRUE(host->captured);
    // The event position lags behind a moving window; only the screen pointer counts.
    host->cursor.x += 30, host->cursor.y -= 10;
    OnMouseMove(session, Point{500, 20});
    host->cursor.x += 5, host->cursor.y += 7;
    OnMouseMove(session, Point{470, 30});
    EXPECT_EQ(host->window.x, start.x + 35);
    EXPECT_EQ(host->window.y, start.y - 3);
    OnMouseUp(session, Point{500, 20});
    EXPECT_EQ(front.mouse.drag, DragKind::None);
    EXPECT_FALSE(host->captured);
}

TEST_F(Mouse_, AWindowDragStartsWhereThePressHappened) {
    const Point start = host->window;
    // The pointer has moved on by the time the press is handled.
    host->cursor = Point{start.x + 500 + 6, start.y + 20 - 4};
    OnMouseDown(session, Point{500, 20});
    ASSERT_EQ(front.mouse.drag, DragKind::Window);
    host->cursor = Point{start.x + 500 + 10, start.y + 20 + 10};
    OnMouseMove(session, Point{500, 20});
    EXPECT_EQ(host->window.x, start.x + 10);
    EXPECT_EQ(host->window.y, start.y + 10);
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
        front.activeWindow = static_cast<WindowCode>(c.window);
        MoveTo(c.at);
        EXPECT_EQ(host->dragCursorShown, c.drag) << c.window << " " << c.at.x << "," << c.at.y;
    }
    // During a drag of the list the cursor stays, wherever the pointer goes.
    front.activeWindow = MainBar;
    Press(Point{500, 300});
    MoveTo(Point{100, 100});
    EXPECT_TRUE(host->dragCursorShown);
}

TEST_F(Mouse_, ButtonsDoNotLightUpDuringAListDrag) {
    Press(Point{500, 300});
    MoveTo(ControlPoint(MainBar, 3));
    EXPECT_FALSE(front.controls[MainBar][3].hover);
    Release(ControlPoint(MainBar, 3));   // the release ends the drag, then counts as a release
    EXPECT_EQ(front.mouse.drag, DragKind::None);
    EXPECT_EQ(front.activeWindow, MainBar);   // not pressed there, so nothing ran
    MoveTo(ControlPoint(MainBar, 3));
    EXPECT_TRUE(front.controls[MainBar][3].hover);
}

TEST_F(Mouse_, TheBoardIsRedrawnOnlyWhenTheHoveredCellChanges) {
    struct Step {
        Point at;
        std::optional<Cell> hover;
        bool redraw;
    } steps[] = {
        {CellPoint({4, 3}), Cell{4, 3}, true}, {Point{CellPoint({4, 3}).x + 5, CellPoint({4, 3}).y}, Cell{4, 3}, false},
        {CellPoint({5, 3}), Cell{5, 3}, true},   {Point{409, 100}, Cell{15, 3}, true},
        {Point{410, 100}, std::nullopt, true},   {Point{411, 100}, std::nullopt, false},
        {Point{500, 100}, std::nullopt, false},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(PresentsBoard([&] { MoveTo(s.at); }), s.redraw) << s.at.x;
        EXPECT_EQ(front.mouse.hover, s.hover) << s.at.x;
    }
}

}  // namespace

namespace {

// Pixels where the presented frame differs from a freshly composed one.
int DiffersFromFullFrame(App& app, const Surface& presented) {
    DrawScene(app.surfaces, app.front, app.game, PointerInWindow(*app.host));
    return DifferingPixels(presented, *app.surfaces.back, WholeFrame);
}

TEST_F(Mouse_, APointerMoveLeavesTheFrameAFullRedrawWouldCompose) {
    game.record.Init(Human, Human);
    const std::vector<Cell> moves = boards::DrawGameMoves();   // never a five
    for (int i = 0; i < 24; ++i) Click(CellPoint(moves[i]));   // enough pairs to scroll
    ASSERT_EQ(game.position.markCount, 24);
    auto check = [&](const char* what) {
        ASSERT_TRUE(host->lastFrame);
        const Surface& presented = *host->lastFrame;
        EXPECT_EQ(DiffersFromFullFrame(app, presented), 0) << what;
    };
    MoveTo(CellPoint({4, 3})), check("hover a cell");
    MoveTo(CellPoint({5, 3})), check("hover the next cell");
    OnKeyDown(session, KeyStroke{GameKey::H, KeyNoModifier});
    ASSERT_TRUE(front.hint);
    MoveTo(CellPoint({4, 3})), check("hover away from the hint");
    MoveTo(CellPoint(front.hint->hint.cell)), check("hover the hint's marker");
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

TEST_F(Mouse_, TheWheelScrollsTheListOrTextUnderThePointerThreeLinesANotch) {
    game.record.Init(Human, Human);
    const std::vector<Cell> moves = boards::DrawGameMoves();   // never a five
    for (int i = 0; i < 48; ++i) Click(CellPoint(moves[i]));
    ASSERT_EQ(game.record.moves.size(), 25u);   // 375 pixels of list, 135 in view
    ASSERT_EQ(front.movesListScroll, 240);
    struct Step {
        const char* name;
        WindowCode window;
        Point at;
        int notches;
        int listScroll, infoScroll;   // afterwards
    } steps[] = {
        {"away from the user scrolls up", MainBar, {500, 330}, 1, 195, 0},
        {"two notches", MainBar, {500, 330}, 2, 105, 0},
        {"kept at the top", MainBar, {500, 330}, 5, 0, 0},
        {"towards the user scrolls down", MainBar, {580, 410}, -1, 45, 0},
        {"kept at the end", MainBar, {459, 270}, -100, 240, 0},
        {"beside the list", MainBar, {458, 300}, 1, 240, 0},
        {"over the board", MainBar, {200, 200}, 1, 240, 0},
        {"the text", InfoWindow, {200, 200}, -1, 240, 45},
        {"the text to its end", InfoWindow, {200, 345}, -40, 240, 1230},
        {"the text up", InfoWindow, {200, 86}, 2, 240, 1140},
        {"above the text", InfoWindow, {200, 85}, 2, 240, 1140},
        {"the list under the information window", InfoWindow, {500, 330}, 2, 240, 1140},
        {"the text to its top", InfoWindow, {200, 200}, 100, 240, 0},
    };
    for (const Step& s : steps) {
        if (front.activeWindow != s.window)
            ExecuteCommand(session, s.window == InfoWindow ? CommandCode::Information : CommandCode::InfoOk);
        MoveTo(s.at);   // the pointer came there first
        const int presents = host->presentCount;
        const int listBefore = front.movesListScroll, infoBefore = front.infoScroll;
        Turn(s.at, s.notches);
        EXPECT_EQ(front.movesListScroll, s.listScroll) << s.name;
        EXPECT_EQ(front.infoScroll, s.infoScroll) << s.name;
        // A turn that scrolls nothing shows nothing; one that scrolls shows what a whole redraw would.
        const bool scrolled = front.movesListScroll != listBefore || front.infoScroll != infoBefore;
        EXPECT_EQ(host->presentCount, presents + scrolled) << s.name;
        ASSERT_TRUE(host->lastFrame);
        EXPECT_EQ(DiffersFromFullFrame(app, *host->lastFrame), 0) << s.name;
    }
    // Not during a drag: the drag keeps the offset it follows.
    ExecuteCommand(session, CommandCode::InfoOk);
    Press(Point{500, 330});
    Turn(Point{500, 330}, 1);
    EXPECT_EQ(front.movesListScroll, 240);
    Release(Point{500, 330});
}

// Pixels where the presented board differs from one composed without the hover highlight.
int BoardDiffersFromBoardWithoutHighlight(App& app, const Surface& presented) {
    FrontState unlit = app.front;
    unlit.mouse.hover.reset();
    DrawScene(app.surfaces, unlit, app.game, PointerInWindow(*app.host));
    return DifferingPixels(presented, *app.surfaces.back, BoardArea);
}

// The end of a move is shown without the highlight, and it stays off while the pointer moves
// within the cell it clicked; entering another cell brings it back there.
TEST_F(Mouse_, AfterAMoveTheHighlightStaysOffUntilThePointerEntersAnotherCell) {
    const struct {
        const char* name;
        PlayerType o;
        int marks;
    } cases[] = {{"between two people", Human, 1}, {"against the computer", AIMedium, 2}};
    const Point clicked = CellPoint({7, 7});
    for (const auto& c : cases) {
        game.record.Init(Human, c.o);
        StartNewGame(flow);
        MoveTo(clicked);
        Click(clicked);
        ASSERT_EQ(game.position.markCount, c.marks) << c.name;
        ASSERT_EQ(game.phase, PhaseHumanMove) << c.name;
        ASSERT_TRUE(host->lastFrame);
        EXPECT_EQ(BoardDiffersFromBoardWithoutHighlight(app, *host->lastFrame), 0) << c.name << ": the end of the move";
        for (const Point within : {Point{clicked.x + 3, clicked.y}, Point{clicked.x - 8, clicked.y + 9}}) {
            EXPECT_FALSE(PresentsBoard([&] { MoveTo(within); })) << c.name;
            EXPECT_EQ(BoardDiffersFromBoardWithoutHighlight(app, *host->lastFrame), 0) << c.name << ": within the cell";
        }
        EXPECT_TRUE(PresentsBoard([&] { MoveTo(CellPoint({8, 7})); })) << c.name;
        EXPECT_EQ(DiffersFromFullFrame(app, *host->lastFrame), 0) << c.name << ": another cell";
        EXPECT_GT(BoardDiffersFromBoardWithoutHighlight(app, *host->lastFrame), 0) << c.name << ": the highlight is back";
    }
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
        {MainBar, {500, 330}, {519, 65}, false},      // list, released over "Sound"
        {InfoWindow, {200, 300}, {332, 375}, false},  // text, released over "OK"
    };
    for (const Case& c : cases) {
        front.activeWindow = static_cast<WindowCode>(c.window);
        DrawScene(surfaces, front, game, PointerInWindow(*host));
        PresentScene(*host, *surfaces.back);
        Press(c.press);
        MoveTo(c.release);
        Release(c.release);
        ASSERT_TRUE(host->lastFrame);
        EXPECT_EQ(DiffersFromFullFrame(app, *host->lastFrame), 0) << c.release.x;   // no "drag" left in the status line
        EXPECT_EQ(host->dragCursorShown, c.dragCursor) << c.release.x;
    }
}

}  // namespace

}  // namespace tumik
