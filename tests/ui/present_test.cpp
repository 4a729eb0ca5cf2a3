#include "ui_fixture.h"

#include "display/animation.h"
#include "ui/dialogs.h"
#include "ui/keys.h"

namespace tumik {

namespace {

// What the window showed at one present: the parts of a partial one, none for a full one,
// and whether the window then equals the composed frame.
struct Shown {
    bool full;
    std::vector<Rect> parts;
    bool equalsBack;
};

class Present : public UiTest {
protected:
    // Records every present from now on.
    void Watch() {
        shown.clear();
        rectsSeen = host->presentedRects.size();
        host->OnPresent = [this] {
            const bool full = host->presentedRects.size() == rectsSeen;
            rectsSeen = host->presentedRects.size();
            shown.push_back(Shown{full, full ? std::vector<Rect>{} : host->presentedRects.back(), WindowEqualsBack()});
        };
    }
    bool WindowEqualsBack() const {
        return host->lastFrame && SameBlock(*host->lastFrame, 0, 0, *surfaces.back, 0, 0, WindowWidth, WindowHeight);
    }
    static bool SameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (a.GetPixel(ax + x, ay + y) != b.GetPixel(bx + x, by + y)) return false;
        return true;
    }
    // The frame as a full redraw composes it, in place of the back surface.
    bool WindowEqualsFullFrame() {
        DrawScene(surfaces, front, game, PointerInWindow(*host));
        return WindowEqualsBack();
    }
    // A full redraw after which the window's highlight is not known, as after a drag.
    void ShowWholeFrame() {
        ForgetShownHover(front.mouse);
        DrawScene(surfaces, front, game, PointerInWindow(*host));
        PresentScene(*host, *surfaces.back);
    }

    std::vector<Shown> shown;
    size_t rectsSeen = 0;
};

bool Contains(const std::vector<Rect>& parts, const Rect& r) {
    for (const Rect& p : parts)
        if (p.left <= r.left && p.top <= r.top && r.right <= p.right && r.bottom <= p.bottom) return true;
    return false;
}

bool TouchesBoard(const std::vector<Rect>& parts) {
    for (const Rect& p : parts)
        if (p.left < 410 && p.right > 35 && p.top < 410 && p.bottom > 35) return true;
    return false;
}

TEST_F(Present, APointerMovePresentsTheBoardOnlyWhenItsCellChanges) {
    const Point inCell = CellPoint({4, 3});
    const Point sameCell{inCell.x + 5, inCell.y - 4};
    const Point nextCell = CellPoint({5, 3});
    struct Case {
        const char* name;
        GamePhaseCode phase;
        Point to;
        int presents;
        bool board;
    } cases[] = {
        {"within a cell, human to move", PhaseHumanMove, sameCell, 1, false},
        {"within a cell, game over", PhaseGameOver, sameCell, 1, false},
        {"within a cell, computer thinking", PhaseThinking, sameCell, 0, false},
        {"within a cell, animation", PhaseAnimation, sameCell, 0, false},
        {"across cells, human to move", PhaseHumanMove, nextCell, 1, true},
        {"across cells, game over", PhaseGameOver, nextCell, 1, true},
    };
    for (const Case& c : cases) {
        game.phase = c.phase;
        ShowWholeFrame();
        MoveTo(inCell);
        Watch();
        MoveTo(c.to);
        host->OnPresent = nullptr;
        ASSERT_EQ(shown.size(), static_cast<size_t>(c.presents)) << c.name;
        if (c.presents == 0) continue;
        ASSERT_FALSE(shown[0].full) << c.name;
        const std::vector<Rect>& parts = shown[0].parts;
        EXPECT_EQ(front.mouse.redrawBoard, c.board) << c.name;
        EXPECT_EQ(TouchesBoard(parts), c.board) << c.name;
        EXPECT_TRUE(Contains(parts, StatusLineArea)) << c.name;
        for (int slot = 1; slot <= front.controlCount[MainBar]; ++slot)
            EXPECT_TRUE(Contains(parts, front.Controls[MainBar][slot].screen)) << c.name << " control " << slot;
        if (c.board) {
            // The strips of the cell left and of the cell entered, not the whole board.
            for (const Rect& strip : HoverStripAreas(Cell{4, 3})) EXPECT_TRUE(Contains(parts, strip)) << c.name;
            for (const Rect& strip : HoverStripAreas(Cell{5, 3})) EXPECT_TRUE(Contains(parts, strip)) << c.name;
            EXPECT_FALSE(Contains(parts, BoardArea)) << c.name;
        }
        EXPECT_TRUE(WindowEqualsFullFrame()) << c.name;
    }
}

// After a full redraw the highlight the window shows is not known, so the next move
// presents the board as a whole: here a highlight drawn by that redraw must go.
TEST_F(Present, TheFirstMoveAfterAFullRedrawPresentsTheWholeBoard) {
    MoveTo(CellPoint({7, 7}));
    ShowWholeFrame();   // draws the highlight of (7, 7) but no longer knows it
    MoveTo(CellPoint({2, 12}));
    EXPECT_TRUE(WindowEqualsFullFrame());
}

// The board cursor moves the highlight away from the pointer's cell by a full redraw; the
// pointer's next move, still within its old cell, must take the cursor's highlight away.
TEST_F(Present, APointerMoveAfterTheCursorMovedShowsTheFrameAsAWholeRedrawWould) {
    const Point inCell = CellPoint({4, 3});
    MoveTo(inCell);
    OnKeyDown(session, KeyStroke{GameKey::Right, KeyNoModifier});   // shows the cursor at h8
    OnKeyDown(session, KeyStroke{GameKey::Right, KeyNoModifier});   // and moves it to i8
    ASSERT_EQ(front.mouse.hover, (Cell{9, 8}));
    MoveTo(Point{inCell.x + 3, inCell.y + 2});
    EXPECT_TRUE(WindowEqualsFullFrame());
}

// While a pop-up window is open the pointer's cell changes without the board; closing the
// window draws the highlight on that cell, which the pointer's next move must take away.
TEST_F(Present, APointerMoveAfterAPopUpWindowClosedShowsTheFrameAsAWholeRedrawWould) {
    MoveTo(CellPoint({2, 2}));
    OnKeyDown(session, KeyStroke{GameKey::F1, KeyNoModifier});
    ASSERT_EQ(front.activeWindow, InfoWindow);
    const Point ok = ControlPoint(InfoWindow, InfoSlot::Ok);   // over the board's lower right
    MoveTo(ok);
    Click(ok);
    ASSERT_EQ(front.activeWindow, MainBar);
    ASSERT_TRUE(WindowEqualsFullFrame());
    MoveTo(CellPoint({5, 5}));
    EXPECT_TRUE(WindowEqualsFullFrame());
}

TEST_F(Present, AnAnimationStepPresentsOnlyTheNewMarksCell) {
    struct Case {
        bool x;
        Cell cell;
    } cases[] = {{true, {8, 8}}, {true, {15, 15}}, {false, {1, 1}}, {false, {8, 8}}};
    for (const Case& c : cases) {
        game.phase = PhaseHumanMove;
        ShowWholeFrame();
        MoveTo(CellPoint(c.cell));   // the highlight the animation's frames leave out
        Watch();
        if (c.x)
            AnimateNewX(*host, surfaces, front, game, c.cell);
        else
            AnimateNewO(*host, surfaces, front, game, c.cell);
        host->OnPresent = nullptr;
        ASSERT_GE(shown.size(), 2u);
        EXPECT_TRUE(shown[0].full) << c.cell.x;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i].equalsBack) << c.cell.x << " step " << i;
            if (i == 0) continue;
            EXPECT_FALSE(shown[i].full) << c.cell.x << " step " << i;
            ASSERT_EQ(shown[i].parts.size(), 1u);
            EXPECT_TRUE(Contains(std::vector<Rect>{MarkArea(c.cell)}, shown[i].parts[0])) << c.cell.x;
        }
    }
}

// The search redraws the frame after every root move; past its first redraw only the
// progress bar and the status line reach the window, and they are all that changed.
TEST_F(Present, TheSearchPresentsOnlyTheStatusLineAfterItsFirstRedraw) {
    game.record.Init(Human, AIStrong);
    game.phase = PhaseHumanMove;
    ShowWholeFrame();
    Click(CellPoint({8, 8}));
    MoveTo(CellPoint({2, 2}));
    Watch();
    std::vector<bool> searching;
    host->OnPresent = [this, &searching, watch = host->OnPresent] {
        watch();
        searching.push_back(game.phase == PhaseThinking && game.progress.done > 0);
    };
    Click(CellPoint({14, 2}));
    host->OnPresent = nullptr;
    ASSERT_EQ(game.position.markCount, 4);
    int statusOnly = 0;
    bool first = true;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].equalsBack) << i;
        if (!searching[i]) continue;
        if (first) {
            EXPECT_TRUE(shown[i].full) << i;
            first = false;
            continue;
        }
        ASSERT_FALSE(shown[i].full) << i;
        ASSERT_EQ(shown[i].parts.size(), 1u) << i;
        EXPECT_TRUE(Contains(std::vector<Rect>{StatusLineArea}, shown[i].parts[0])) << i;
        ++statusOnly;
    }
    EXPECT_GT(statusOnly, 2);
}

TEST_F(Present, TheShutterPresentsTheBoardAreaAfterItsFirstStep) {
    MoveTo(CellPoint({5, 5}));
    Watch();
    OpenWindow(session, InfoWindow);
    host->OnPresent = nullptr;
    ASSERT_GE(shown.size(), 24u);
    int full = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].equalsBack) << i;
        if (shown[i].full) {
            ++full;
            continue;
        }
        ASSERT_EQ(shown[i].parts.size(), 1u) << i;
        EXPECT_TRUE(Contains(std::vector<Rect>{PopUpWindowArea}, shown[i].parts[0])) << i;
    }
    EXPECT_EQ(full, 2);   // the start of each half
    EXPECT_TRUE(WindowEqualsFullFrame());
}

}  // namespace

}  // namespace tumik
