#include "ui_fixture.h"

#include <fstream>
#include <functional>
#include <string>

#include "display/animation.h"
#include "display/fixture.h"
#include "support/boards.h"
#include "support/text_files.h"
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
    void SetUp() override {
        UiTest::SetUp();
        InitDisplay(reference);
    }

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
    // The pixels where the window differs from the whole frame of the same state, composed
    // afresh on surfaces of its own; outside is left out of the count.
    int DiffersFromFullComposition(const Rect& outside = Rect{}) {
        if (!host->lastFrame) return WindowWidth * WindowHeight;
        DrawScene(reference, front, game, PointerInWindow(*host));
        const Surface &window = *host->lastFrame, &whole = *reference.back;
        return DifferingPixels(window, whole, WholeFrame) - DifferingPixels(window, whole, outside);
    }
    bool WindowEqualsFullFrame() { return DiffersFromFullComposition() == 0; }
    // A full redraw after which the window's highlight is not known, as after a drag.
    void ShowWholeFrame() {
        ForgetShownHover(front.mouse);
        ShowFrameChanges(*host, surfaces, front, game);
    }

    DisplaySurfaces reference;
    std::vector<Shown> shown;
    size_t rectsSeen = 0;
};

bool Inside(const Rect& r, const Rect& area) {
    return area.left <= r.left && area.top <= r.top && r.right <= area.right && r.bottom <= area.bottom;
}

bool Contains(const std::vector<Rect>& parts, const Rect& r) {
    for (const Rect& p : parts)
        if (Inside(r, p)) return true;
    return false;
}

// Each part lies in one of the areas.
bool AllWithin(const std::vector<Rect>& parts, const std::vector<Rect>& areas) {
    for (const Rect& p : parts)
        if (!Contains(areas, p)) return false;
    return true;
}

// Every pixel of area is in one of the disjoint parts.
bool Covers(const std::vector<Rect>& parts, const Rect& area) {
    long long covered = 0;
    for (const Rect& p : parts) {
        const Rect r = Intersection(p, area);
        if (!IsEmpty(r)) covered += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
    }
    return covered == static_cast<long long>(area.right - area.left) * (area.bottom - area.top);
}

bool TouchesBoard(const std::vector<Rect>& parts) {
    for (const Rect& p : parts)
        if (Overlap(p, BoardArea)) return true;
    return false;
}

std::vector<Rect> Strips(int column, int row) { return HoverStripAreas(Cell{column, row}); }

std::vector<Rect> Plus(std::vector<Rect> a, const std::vector<Rect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Present, APointerMovePresentsOnlyTheHighlightStripsItChanges) {
    const Point inCell = CellPoint({4, 3});
    const Point sameCell{inCell.x + 5, inCell.y - 4};
    const Point nextCell = CellPoint({5, 3});
    struct Case {
        const char* name;
        GamePhaseCode phase;
        WindowCode window;
        Point to;
        bool presents;   // the strips of both cells, nothing else
    } cases[] = {
        {"within a cell, human to move", PhaseHumanMove, MainBar, sameCell, false},
        {"within a cell, game over", PhaseGameOver, MainBar, sameCell, false},
        {"within a cell, computer thinking", PhaseThinking, MainBar, sameCell, false},
        {"within a cell, animation", PhaseAnimation, MainBar, sameCell, false},
        {"across cells, human to move", PhaseHumanMove, MainBar, nextCell, true},
        // No highlight shows while the game is over or a pop-up window is open.
        {"across cells, game over", PhaseGameOver, MainBar, nextCell, false},
        {"across cells, game settings open", PhaseHumanMove, SettingsWindow, nextCell, false},
        {"across cells, computer thinking", PhaseThinking, MainBar, nextCell, false},
    };
    for (const Case& c : cases) {
        game.phase = c.phase;
        front.activeWindow = c.window;
        ShowWholeFrame();
        MoveTo(inCell);
        Watch();
        MoveTo(c.to);
        host->OnPresent = nullptr;
        ASSERT_EQ(shown.size(), c.presents ? 1u : 0u) << c.name;
        EXPECT_TRUE(WindowEqualsFullFrame()) << c.name;
        if (!c.presents) continue;
        ASSERT_FALSE(shown[0].full) << c.name;
        EXPECT_TRUE(AllWithin(shown[0].parts, Plus(Strips(4, 3), Strips(5, 3)))) << c.name;
        EXPECT_TRUE(TouchesBoard(shown[0].parts)) << c.name;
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
    Press(GameKey::Right);   // shows the cursor at h8
    Press(GameKey::Right);   // and moves it to i8
    ASSERT_EQ(front.mouse.hover, (Cell{9, 8}));
    MoveTo(Point{inCell.x + 3, inCell.y + 2});
    EXPECT_TRUE(WindowEqualsFullFrame());
}

// While a pop-up window is open the pointer's cell changes without the board; closing the
// window draws the highlight on that cell, which the pointer's next move must take away.
TEST_F(Present, APointerMoveAfterAPopUpWindowClosedShowsTheFrameAsAWholeRedrawWould) {
    MoveTo(CellPoint({2, 2}));
    Press(GameKey::F1);
    ASSERT_EQ(front.activeWindow, InfoWindow);
    const Point ok = ControlPoint(InfoWindow, InfoSlot::Ok);   // over the board's lower right
    MoveTo(ok);
    Click(ok);
    ASSERT_EQ(front.activeWindow, MainBar);
    ASSERT_TRUE(WindowEqualsFullFrame());
    MoveTo(CellPoint({5, 5}));
    EXPECT_TRUE(WindowEqualsFullFrame());
}

// The first step also takes the hover highlight off the board; every step presents the
// new mark's cell and nothing else.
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
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i].equalsBack) << c.cell.x << " step " << i;
            ASSERT_FALSE(shown[i].full) << c.cell.x << " step " << i;
            EXPECT_TRUE(Covers(shown[i].parts, MarkArea(c.cell))) << c.cell.x << " step " << i;
            if (i == 0) {
                EXPECT_TRUE(AllWithin(shown[i].parts, Plus(Strips(c.cell.x, c.cell.y), {StatusLineArea})));
                continue;
            }
            ASSERT_EQ(shown[i].parts.size(), 1u);
            EXPECT_TRUE(Inside(shown[i].parts[0], MarkArea(c.cell))) << c.cell.x;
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
        ASSERT_FALSE(shown[i].full) << i;
        if (first) {
            first = false;
            continue;
        }
        ASSERT_EQ(shown[i].parts.size(), 1u) << i;
        EXPECT_TRUE(Inside(shown[i].parts[0], StatusLineArea)) << i;
        ++statusOnly;
    }
    EXPECT_GT(statusOnly, 2);
}

// Every step of the shutter presents the board area, the first of each half also what
// changed around it, and none the whole frame.
TEST_F(Present, TheShutterPresentsTheBoardAreaAndWhatChangedAroundIt) {
    MoveTo(CellPoint({5, 5}));
    ShowFrameChanges(*host, surfaces, front, game);
    Watch();
    OpenWindow(session, InfoWindow);
    host->OnPresent = nullptr;
    ASSERT_GE(shown.size(), 24u);
    int more = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].equalsBack) << i;
        ASSERT_FALSE(shown[i].full) << i;
        EXPECT_TRUE(Covers(shown[i].parts, PopUpWindowArea)) << i;
        more += !AllWithin(shown[i].parts, {PopUpWindowArea});
    }
    EXPECT_EQ(more, 2);   // the start of each half: the status line, then the window's controls
    EXPECT_TRUE(WindowEqualsFullFrame());
}

// Scripts of events, each compared after every event with the whole frame of the state it
// leaves; presents made during the search must show the whole frame too, and those during
// an animation may differ only where it draws, on the board.
class Events : public Present {
protected:
    void Run(const char* script, const std::function<void()>& events) {
        name_ = script;
        step_ = "start-up";
        // A fresh game and screen, shown whole once as at start-up.
        ResetGame(game);
        InitInterface(front);
        surfaces.shown = ShownFrame{};
        host->yesNoAnswers.clear();
        host->dialogAnswers.clear();
        host->OnPresent = [this] {
            if (game.phase == PhaseThinking) {
                EXPECT_EQ(DiffersFromFullComposition(), 0) << name_ << ": " << step_;
            } else if (game.phase == PhaseAnimation) {
                EXPECT_EQ(DiffersFromFullComposition(PopUpWindowArea), 0) << name_ << ": " << step_;
            }
        };
        RepaintFrame(*host, surfaces, front, game);
        events();
        host->OnPresent = nullptr;
        host->OnPump = nullptr;
    }
    void Step(const char* what, const std::function<void()>& event) {
        step_ = what;
        event();
        EXPECT_EQ(DiffersFromFullComposition(), 0) << name_ << ": " << what;
    }
    void Control(WindowCode window, int slot) { Click(ControlPoint(window, slot)); }
    // X wins along e5..i9 while O plays along the top row; both at the mouse.
    void PlayAWin() {
        game.record.xPlayer = game.record.oPlayer = Human;
        ExecuteCommand(session, CommandCode::NewGame);
        for (const auto& c : {Cell{5, 5}, Cell{1, 1}, Cell{6, 6}, Cell{3, 1}, Cell{7, 7}, Cell{11, 1}, Cell{8, 8},
                              Cell{13, 1}, Cell{9, 9}}) {
            Click(CellPoint(c));
        }
        ASSERT_TRUE(game.gameOver);
    }
    std::string WriteRecord(const std::string& name, const std::vector<std::string>& moves) {
        std::vector<std::string> lines{"Tumik game record", "", "2003", "Player 1: Human", "Player 2: AI medium"};
        lines.insert(lines.end(), moves.begin(), moves.end());
        for (const char* l : {"Tumik game record", "", "2003"}) lines.push_back(l);
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << Lines(lines);
        return path;
    }

private:
    std::string name_, step_;
};

TEST_F(Events, EveryEventLeavesTheWindowAsTheWholeFrameOfItsState) {
    const Point cell = CellPoint({4, 3}), sameCell{cell.x + 4, cell.y + 3};
    const struct {
        const char* name;
        std::function<void()> events;
    } scripts[] = {
        {"the pointer while a person is to move",
         [&] {
             Step("onto a cell", [&] { MoveTo(cell); });
             Step("within it", [&] { MoveTo(sameCell); });
             Step("to the next cell", [&] { MoveTo(CellPoint({5, 3})); });
             Step("off the board", [&] { MoveTo(Point{430, 200}); });
             Step("onto the moves list", [&] { MoveTo(Point{500, 300}); });
             Step("back onto the board", [&] { MoveTo(CellPoint({15, 15})); });
             Step("over the edge pixel", [&] { MoveTo(Point{410, 410}); });
         }},
        {"the pointer after the game was won",
         [&] {
             PlayAWin();
             Step("onto the outline", [&] { MoveTo(CellPoint({7, 7})); });
             Step("within the cell", [&] { MoveTo(Point{CellPoint({7, 7}).x + 3, CellPoint({7, 7}).y}); });
             Step("across cells", [&] { MoveTo(CellPoint({10, 9})); });
             Step("off the board", [&] { MoveTo(Point{500, 100}); });
         }},
        {"the pointer while the computer thinks and animates",
         [&] {
             game.record.Init(Human, AIStrong);
             int pumps = 0;
             host->OnPump = [&] {
                 const Point p = ++pumps % 2 ? CellPoint({2, 2}) : CellPoint({12, 9});
                 PointAt(p);
                 host->QueueMouse(MouseEventKind::Move, p);
             };
             Step("a move answered by the computer", [&] { Click(CellPoint({8, 8})); });
             host->OnPump = nullptr;
             Step("the pointer after the answer", [&] { MoveTo(CellPoint({9, 8})); });
         }},
        {"each control hovered and pressed",
         [&] {
             const CommandCode opens[] = {CommandCode::Minimize, CommandCode::SoundOptions, CommandCode::GameSettings,
                                          CommandCode::Information};
             for (WindowCode window : {MainBar, SoundWindow, SettingsWindow, InfoWindow}) {
                 if (window != MainBar) Step("open the window", [&] { ExecuteCommand(session, opens[window]); });
                 for (int slot = 1; slot <= front.controlCount[window]; ++slot) {
                     Step("hover", [&] { MoveTo(ControlPoint(window, slot)); });
                     Step("press", [&] { Press(ControlPoint(window, slot)); });
                     Step("drag off", [&] { MoveTo(Point{20, 430}); });
                     Step("release off", [&] { Release(Point{20, 430}); });
                     Step("leave", [&] { MoveTo(CellPoint({1, 1})); });
                 }
                 if (window != MainBar) Step("close it", [&] { Press(GameKey::Escape); });
             }
         }},
        {"marks and their animations",
         [&] {
             game.record.Init(Human, AIMedium);
             Step("a move and its answer", [&] { Click(CellPoint({8, 8})); });
             Step("the next", [&] { Click(CellPoint({9, 9})); });
             Step("an occupied cell", [&] { Click(CellPoint({8, 8})); });
             Step("by the keys", [&] { Press(GameKey::Up), Press(GameKey::Enter); });
         }},
        {"the pop-up windows' shutters and buttons",
         [&] {
             Step("sound options", [&] { Control(MainBar, MainBarSlot::Sound); });
             Step("effects on", [&] { Control(SoundWindow, SoundSlot::Effects); });
             Step("cancel", [&] { Control(SoundWindow, SoundSlot::Cancel); });
             Step("game settings", [&] { Control(MainBar, MainBarSlot::Game); });
             Step("change X", [&] { Press(GameKey::Digit1); });
             Step("cancel", [&] { Press(GameKey::Escape); });
             Step("information", [&] { Press(GameKey::F1); });
             Step("next page", [&] { Press(GameKey::Tab); });
             Step("scroll", [&] { Press(GameKey::PageDown), Press(GameKey::Down); });
             Step("about page", [&] { Control(InfoWindow, InfoSlot::About); });
             Step("ok", [&] { Press(GameKey::Enter); });
         }},
        {"a drag of the moves list",
         [&] {
             game.record.Init(Human, Human);
             const std::vector<Cell> moves = boards::DrawGameMoves();   // never a five
             for (int i = 0; i < 24; ++i) Click(CellPoint(moves[i]));
             Step("press in the list", [&] { Press(Point{500, 330}); });
             Step("drag up", [&] { MoveTo(Point{500, 380}); });
             Step("drag on", [&] { MoveTo(Point{500, 420}); });
             Step("drag down", [&] { MoveTo(Point{500, 300}); });
             Step("release", [&] { Release(Point{500, 300}); });
             Step("a move after it", [&] { MoveTo(CellPoint({4, 4})); });
         }},
        {"a drag of the help text",
         [&] {
             Step("information", [&] { Control(MainBar, MainBarSlot::Info); });
             Step("press in the text", [&] { Press(Point{200, 300}); });
             Step("drag up", [&] { MoveTo(Point{200, 170}); });
             Step("drag down", [&] { MoveTo(Point{200, 250}); });
             Step("release", [&] { Release(Point{200, 250}); });
             Step("hover a page button", [&] { MoveTo(ControlPoint(InfoWindow, InfoSlot::Options)); });
         }},
        {"take back and redo",
         [&] {
             game.record.Init(Human, AIMedium);
             Click(CellPoint({8, 8})), Click(CellPoint({9, 9}));
             MoveTo(ControlPoint(MainBar, MainBarSlot::TakeBack));
             Step("take back", [&] { Control(MainBar, MainBarSlot::TakeBack); });
             Step("take back again", [&] { Press(GameKey::Z, KeyCtrl); });
             Step("redo", [&] { Press(GameKey::Y, KeyCtrl); });
             Step("redo the rest", [&] { Press(GameKey::Z, KeyCtrl | KeyShift); });
             Step("take back a won game", [&] {
                 PlayAWin();
                 Control(MainBar, MainBarSlot::TakeBack);
             });
         }},
        {"loaded records",
         [&] {
             PlayAWin();
             host->dialogAnswers = {WriteRecord("good.mlf", {"   1. a1\tb2", "   2. c3\td4", "   3. _0\t_0"})};
             Step("a good record", [&] { Control(MainBar, MainBarSlot::OpenGame); });
             host->dialogAnswers = {WriteRecord("bad.mlf", {"   1. a1\tb2", "   2. a1\t_0"})};
             Step("a refused record and its message", [&] { Control(MainBar, MainBarSlot::OpenGame); });
             host->dialogAnswers = {WriteRecord("o.mlf", {"   1. h8\t_0"})};
             Step("a record the computer answers", [&] { Control(MainBar, MainBarSlot::OpenGame); });
         }},
        {"a review of a won game",
         [&] {
             PlayAWin();
             Step("one mark back", [&] { Press(GameKey::Left, KeyCtrl); });
             EXPECT_EQ(front.review.shownMarks, std::optional<int>(8));
             Step("two more", [&] { Press(GameKey::Left, KeyCtrl), Press(GameKey::Left, KeyCtrl); });
             Step("the pointer over the shown board", [&] { MoveTo(CellPoint({4, 4})); });
             Step("one forward", [&] { Press(GameKey::Right, KeyCtrl); });
             Step("the start", [&] { Press(GameKey::Home, KeyCtrl); });
             Step("the end of the game", [&] { Press(GameKey::End, KeyCtrl); });
             Step("back again", [&] { Press(GameKey::Left, KeyCtrl); });
             Step("a click that ends the review", [&] { Click(Point{500, 100}); });
         }},
        {"commands answered through a message box",
         [&] {
             PlayAWin();
             host->yesNoAnswers = {MessageAnswer::No};
             Step("no new game", [&] { Press(GameKey::N, KeyCtrl); });
             host->yesNoAnswers = {MessageAnswer::Yes};
             Step("a new game", [&] { Press(GameKey::N, KeyCtrl); });
             PlayAWin();
             Step("game settings", [&] { Control(MainBar, MainBarSlot::Game); });
             Step("another O player", [&] { Control(SettingsWindow, SettingsSlot::OPlayer); });
             host->yesNoAnswers = {MessageAnswer::No};
             Step("ok, but no new game", [&] { Control(SettingsWindow, SettingsSlot::Ok); });
             host->yesNoAnswers = {MessageAnswer::Yes};
             Step("ok and a new game", [&] { Control(SettingsWindow, SettingsSlot::Ok); });
             Step("the pointer on the new board", [&] { MoveTo(CellPoint({6, 6})); });
             const std::string path = WriteRecord("kept.mlf", {"   1. _0\t_0"});
             host->dialogAnswers = {path};
             host->yesNoAnswers = {MessageAnswer::No};
             Step("save over a file, no", [&] { Control(MainBar, MainBarSlot::SaveGame); });
             host->dialogAnswers = {path};
             host->yesNoAnswers = {MessageAnswer::Yes};
             Step("save over a file, yes", [&] { Control(MainBar, MainBarSlot::SaveGame); });
         }},
    };
    for (const auto& script : scripts) Run(script.name, script.events);
}

}  // namespace

}  // namespace tumik
