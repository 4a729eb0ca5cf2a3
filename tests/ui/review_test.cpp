// Stepping through the game on screen, through the headless host: the keys, the board and
// the status line shown, the numbered marks of a win by fours, a click that plays from the
// shown position, the end of a review and its analysis.
#include "ui_fixture.h"

#include <sstream>
#include <string>

#include "display/fixture.h"
#include "display/status.h"
#include "support/boards.h"
#include "ui/keys.h"
#include "ui/review.h"

namespace tumik {

namespace {

using enum GameKey;

// "h8": column h, row 8.
Cell Named(const std::string& name) { return Cell::Parse(name).value(); }

constexpr std::uint32_t XColour = Rgb(0, 255, 0), OColour = Rgb(0, 0, 255), White = Rgb(255, 255, 255);

class Review : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        host->tickStep = 1;   // no analysis here runs long enough to show its progress
    }
    // Clicks the named cells in turn, the pointer then off the window.
    void Play(const std::string& names) {
        std::istringstream in(names);
        for (std::string name; in >> name;) Click(CellPoint(Named(name)));
        MoveAway();
    }
    void MoveAway() { MoveTo(Point{-50, -50}); }
    std::optional<int> Shown() const { return front.review.shownMarks; }
    // The presented frame's pixel at the middle of cell, moved by (dx, dy).
    std::uint32_t Shows(const Cell& cell, int dx = 0, int dy = 0) const {
        return host->lastFrame->GetPixel(CellCentre(cell.x) + dx, CellCentre(cell.y) + dy);
    }
    // A copy of the presented frame.
    std::unique_ptr<Surface> Frame() const {
        auto copy = std::make_unique<Surface>(WindowWidth, WindowHeight);
        CopyRect(*copy, 0, 0, *host->lastFrame, Rect{0, 0, WindowWidth, WindowHeight}, false);
        return copy;
    }
    bool FrameIs(const Surface& frame, const Rect& area = Rect{0, 0, WindowWidth, WindowHeight}) const {
        return SameBlock(*host->lastFrame, area.left, area.top, frame, area.left, area.top, area.right - area.left,
                         area.bottom - area.top);
    }
};

// The marks of the record and the position, which no step of a review may change.
std::vector<int> GameFields(const GameState& game) {
    std::vector<int> out = {game.position.markCount, game.position.turn, game.phase, game.gameOver};
    for (const Cell& c : RecordedMarks(game.record)) out.insert(out.end(), {c.x, c.y});
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) out.push_back(game.position.Field({x, y}));
    return out;
}

TEST_F(Review, KeysStepThroughTheGameAndShowItsBoardWithoutChangingTheGame) {
    game.record.Init(Human, Human);
    const std::vector<Cell> moves = boards::DrawGameMoves();   // no three in a row: no win by fours anywhere
    std::string names;
    for (int i = 0; i < 6; ++i) names += moves[i].Name() + ' ';
    Play(names);
    const std::vector<int> before = GameFields(game);
    struct Step {
        const char* name;
        GameKey key;
        unsigned modifiers;
        std::optional<int> shown;   // afterwards
    } steps[] = {
        {"ctrl right outside review does nothing", Right, KeyCtrl, std::nullopt},
        {"ctrl end outside review does nothing", End, KeyCtrl, std::nullopt},
        {"ctrl left: a mark back", Left, KeyCtrl, 5},
        {"ctrl left again", Left, KeyCtrl, 4},
        {"ctrl right: a mark forward", Right, KeyCtrl, 5},
        {"shift is ignored", Right, KeyCtrl | KeyShift, 6},
        {"ctrl right stays on the last mark", Right, KeyCtrl, 6},
        {"ctrl home: the empty board", Home, KeyCtrl, 0},
        {"ctrl left stays on the empty board", Left, KeyCtrl, 0},
        {"ctrl right from the empty board", Right, KeyCtrl, 1},
        {"alt keys do nothing, nor end it", Left, KeyCtrl | KeyAlt, 1},
        {"esc returns to the game", Escape, KeyNoModifier, std::nullopt},
        {"ctrl home from the game", Home, KeyCtrl, 0},
        {"ctrl end returns to the game", End, KeyCtrl, std::nullopt},
    };
    for (const Step& s : steps) {
        Press(s.key, s.modifiers);
        EXPECT_EQ(Shown(), s.shown) << s.name;
        EXPECT_EQ(GameFields(game), before) << s.name;
        // The board is the one the game showed when it stood at the shown mark.
        GameState then;
        FrontState thenFront = front;
        thenFront.review = GameReview{};
        DisplaySurfaces thenSurfaces;
        InitDisplay(thenSurfaces);
        then.record.Init(Human, Human);
        for (int i = 0; i < s.shown.value_or(6); ++i) PlayAndRecord(then.record, then.position, moves[i]);
        DrawScene(thenSurfaces, thenFront, then, PointerInWindow(*host));
        EXPECT_TRUE(FrameIs(*thenSurfaces.back, BoardWithRimArea)) << s.name;
    }
}

TEST_F(Review, TheStatusLineNamesTheMarkAndWhatItDid) {
    struct Case {
        const char* name;
        const char* game;
        int back;   // Ctrl+Left presses
        const char* status;
    } cases[] = {
        {"made five", "h8 h9 i8 i9 j8 j9 k8 k9 l8", 0, "Move 5 of 5: X l8\nmade five"},
        {"gives a win", "h8 h9 i8 i9 j8 j9 k8 k9 l8", 1, "Move 4 of 5: O k9\ngives X a win by fours"},
        {"ok: the cell alone", "h8 h9 i8 i9 j8 j9 k8 k9 l8", 2, "Move 4 of 5: X k8"},
        {"the empty board", "h8 h9 i8 i9 j8 j9 k8 k9 l8", 9, "Move 0 of 5"},
        {"missed", "h8 a1 i8 o1 j8 a15 b14 g8 k8 l8", 3, "Move 4 of 5: X b14\nmissed a win by fours in 2"},
        {"missed and gives", "h8 h10 i8 i10 j8 j10 a15", 0, "Move 4 of 4: X a15\nmissed a win in 2, gives O one"},
        {"gives, by O", "h8 h10 i8 i10 j8 j10 a15", 1, "Move 3 of 4: O j10\ngives X a win by fours"},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        game.record.Init(Human, Human);
        EndReview(front);
        Play(c.game);
        Press(Left, KeyCtrl);
        if (c.back == 0) Press(Right, KeyCtrl);   // the last mark, reviewed
        for (int i = 1; i < c.back; ++i) Press(Left, KeyCtrl);
        ASSERT_TRUE(Shown()) << c.name;
        EXPECT_EQ(Status(), c.status) << c.name;
        // Whatever the pointer rests on, also a button.
        MoveTo(ControlPoint(MainBar, MainBarSlot::TakeBack));
        EXPECT_EQ(StatusText(front, game, ControlPoint(MainBar, MainBarSlot::TakeBack)), c.status) << c.name;
        // The line drawn alone, over a spoilt status area, is the line of a whole frame.
        const std::unique_ptr<Surface> whole = Frame();
        surfaces.back->fillStyle = FillSolid;
        surfaces.back->fillColor = Rgb(255, 0, 0);
        DrawBox(*surfaces.back, StatusLineArea.left, StatusLineArea.top, StatusLineArea.right, StatusLineArea.bottom);
        DrawStatusLine(*surfaces.back, StatusLookOf(front, game, [this] { return PointerInWindow(*host); }),
                       *surfaces.sprite);
        EXPECT_TRUE(SameBlock(*surfaces.back, 444, 410, *whole, 444, 410, 150, 34)) << c.name;
        MoveAway();
    }
}

TEST_F(Review, TheSideToMovesWinByFoursShowsAsNumberedMarks) {
    game.record.Init(Human, Human);
    // X lets its open three h8-j8 be and O has one of its own at the end.
    Play("h8 h10 i8 i10 j8 j10 a15");
    const std::unique_ptr<Surface> playing = Frame();
    // The numbers' disks, in the colours of the side that plays each, on the cells of the line.
    const auto expectLine = [&](const FoursLine& line, bool xAttacks, const char* what) {
        ASSERT_EQ(line.verdict, ai::FoursVerdict::Win) << what;
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const std::uint32_t colour = (i % 2 == 0) == xAttacks ? XColour : OColour;
            EXPECT_EQ(Shows(line.cells[i], -6), colour) << what << ": number " << i + 1;
            EXPECT_EQ(Shows(line.cells[i], 6), colour) << what << ": number " << i + 1;
        }
    };
    Press(Left, KeyCtrl);   // after j10: X's win
    ASSERT_EQ(Shown(), 6);
    const FoursLine xWin = front.review.analysis.marks[6].before;
    EXPECT_EQ(xWin.moves, 2);
    expectLine(xWin, true, "after j10");
    EXPECT_EQ(Shows(Named("j10"), 10), White);   // the last-move marker on the shown mark
    EXPECT_EQ(Shows(Named("a15"), 10), playing->GetPixel(CellCentre(1) + 10, CellCentre(15)));   // a15 not drawn
    // A pointer move over the board redraws it as the review shows it.
    MoveTo(CellPoint({3, 3})), MoveTo(CellPoint({4, 3}));
    expectLine(xWin, true, "after a pointer move");
    MoveAway();

    Press(Right, KeyCtrl);   // after a15: O's win, shown with O's colours first
    const FoursLine oWin = front.review.analysis.end;
    EXPECT_EQ(oWin.moves, 2);
    expectLine(oWin, false, "after a15");
    // X's win lies on row 8, O's on row 10: X's numbers are gone.
    for (const Cell& cell : xWin.cells) {
        EXPECT_EQ(cell.y, 8);
        EXPECT_EQ(Shows(cell, -6), playing->GetPixel(CellCentre(cell.x) - 6, CellCentre(cell.y)));
    }
    Press(Left, KeyCtrl), Press(Left, KeyCtrl), Press(Left, KeyCtrl);   // after i10: X to move has no win by fours
    EXPECT_FALSE(ShownWinByFours(front.review));
    for (const Cell& cell : xWin.cells) EXPECT_NE(Shows(cell, -6), XColour);

    // The end of the review takes them away: the frame is the one of the game, pixel for pixel.
    Press(End, KeyCtrl);
    EXPECT_TRUE(FrameIs(*playing));
}

TEST_F(Review, TheMovesListShowsTheReviewedPairAndComesBackAfterwards) {
    game.record.Init(Human, Human);
    const std::vector<Cell> moves = boards::DrawGameMoves();
    std::string names;
    for (int i = 0; i < 40; ++i) names += moves[i].Name() + ' ';
    Play(names);   // 20 pairs and the empty 21st: more than the view
    Turn(Point{500, 330}, 2);   // the list a little up from its end
    MoveAway();
    const int scroll = front.movesListScroll;
    ASSERT_EQ(scroll, 90);
    const std::unique_ptr<Surface> playing = Frame();

    Press(Home, KeyCtrl), Press(Right, KeyCtrl);   // X's first mark
    EXPECT_EQ(front.movesListScroll, 0);
    // Its cell in the list is written in yellow, and no other.
    const auto yellowIn = [&](int left, int top) {
        int n = 0;
        for (int y = top; y < top + 15; ++y)
            for (int x = left; x < left + 30; ++x) n += host->lastFrame->GetPixel(x, y) == Rgb(255, 255, 0);
        return n;
    };
    EXPECT_GT(yellowIn(520, 272), 0);   // pair 1, X's half
    EXPECT_EQ(yellowIn(550, 272), 0);   // pair 1, O's half
    Press(Right, KeyCtrl);
    EXPECT_EQ(yellowIn(520, 272), 0);
    EXPECT_GT(yellowIn(550, 272), 0);
    // Back through the end of the list: its last pair comes into view at the bottom.
    Press(End, KeyCtrl), Press(Left, KeyCtrl);
    EXPECT_EQ(*Shown(), 39);
    EXPECT_EQ(front.movesListScroll, 15 * 20 - 135);
    EXPECT_GT(yellowIn(520, 272 + 120), 0);   // pair 20, X's half, on the last line in view
    Press(Escape);
    EXPECT_EQ(front.movesListScroll, scroll);
    EXPECT_TRUE(FrameIs(*playing));
}

TEST_F(Review, AnyCommandAnyOtherKeyAndANewGameEndIt) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int marks;      // of the game afterwards
        bool sameFrame;   // the frame is the game's again, as before the review
    } cases[] = {
        {"the take-back button", [&] { Click(ControlPoint(MainBar, MainBarSlot::TakeBack)); }, 3, false},
        {"ctrl z", [&] { Press(Z, KeyCtrl); }, 3, false},
        {"f1 and esc", [&] { Press(F1), Press(Escape); }, 4, true},
        {"ctrl n, yes", [&] { host->yesNoAnswers = {MessageAnswer::Yes}, Press(N, KeyCtrl); }, 0, false},
        {"ctrl n, no", [&] { Press(N, KeyCtrl); }, 4, true},
        {"the new-game button", [&] { Click(ControlPoint(MainBar, MainBarSlot::NewGame)); }, 0, false},
        {"an arrow", [&] { Press(Up); }, 4, false},
        {"ctrl up, which does nothing else", [&] { Press(Up, KeyCtrl); }, 4, true},
        {"h, the hint", [&] { Press(H); }, 4, false},
        {"a press beside the board", [&] { Click(Point{420, 300}); }, 4, true},
        {"a press on the moves list", [&] { Click(Point{500, 330}); }, 4, false},
        {"a press on an occupied cell", [&] { Click(CellPoint({8, 8})); }, 4, false},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        InitInterface(front);
        game.record.Init(Human, Human);
        EndReview(front);
        host->yesNoAnswers.clear();
        Play("h8 a1 i9 o1");
        const std::unique_ptr<Surface> playing = Frame();
        const int beeps = host->beeps;
        Press(Left, KeyCtrl), Press(Left, KeyCtrl);
        ASSERT_EQ(Shown(), 2) << c.name;
        // A free spot only ends the review, also where the desktop would move the window.
        EXPECT_FALSE(StartsWindowDrag(front, game, Point{420, 300})) << c.name;
        c.act();
        EXPECT_FALSE(Shown()) << c.name;
        EXPECT_EQ(game.position.markCount, c.marks) << c.name;
        EXPECT_EQ(front.activeWindow, MainBar) << c.name;
        EXPECT_FALSE(AnyDrag(front.mouse)) << c.name;
        EXPECT_EQ(host->beeps, beeps) << c.name;
        if (c.sameFrame) {
            EXPECT_TRUE(FrameIs(*playing)) << c.name;
        }
    }
}

// What waits on a question or a file dialog shows its frame first: the review it ended is
// gone and the button it was clicked on is drawn released, while the wait draws nothing.
TEST_F(Review, WhatAsksFirstShowsTheGameWhileItAsks) {
    struct Case {
        const char* name;
        std::function<void()> open;   // the window the action is in; none for the main window
        std::function<void()> act;
        // For each present of the action: whether the review and a pressed control show.
        std::vector<bool> review, pressed;
    } cases[] = {
        {"ctrl n", nullptr, [&] { Press(N, KeyCtrl); }, {false}, {false}},
        {"ctrl o", nullptr, [&] { Press(O, KeyCtrl); }, {false}, {false}},
        {"ctrl s", nullptr, [&] { Press(S, KeyCtrl); }, {false}, {false}},
        // The press lights the button over the review first.
        {"the open button", nullptr, [&] { Click(ControlPoint(MainBar, MainBarSlot::OpenGame)); }, {true, false},
         {true, false}},
        {"the save button", nullptr, [&] { Click(ControlPoint(MainBar, MainBarSlot::SaveGame)); }, {true, false},
         {true, false}},
        {"the settings' ok with other players", [&] { Press(F3), Press(Digit1); },
         [&] { Click(ControlPoint(SettingsWindow, SettingsSlot::Ok)); }, {false, false}, {true, false}},
        {"the music file button", [&] { Press(F2); }, [&] { Click(ControlPoint(SoundWindow, SoundSlot::MidiFile)); },
         {false, false}, {true, false}},
    };
    const auto anyPressed = [&] {
        for (const WindowCode window : {MainBar, SoundWindow, SettingsWindow, InfoWindow})
            for (int slot = 1; slot <= front.controlCount[window]; ++slot)
                if (front.Control(window, slot).pressed) return true;
        return false;
    };
    game.record.Init(Human, Human);
    Play("h8 a1 i9 o1");
    for (const Case& c : cases) {
        Press(Left, KeyCtrl);
        ASSERT_EQ(Shown(), 3) << c.name;
        if (c.open) c.open();
        const std::size_t asked = host->questions.size() + host->dialogs.size();
        std::vector<bool> review, pressed;
        host->OnPresent = [&] {
            EXPECT_EQ(host->questions.size() + host->dialogs.size(), asked) << c.name << ": a present once it asks";
            review.push_back(Reviewing(front));
            pressed.push_back(anyPressed());
        };
        c.act();
        host->OnPresent = nullptr;
        EXPECT_EQ(host->questions.size() + host->dialogs.size(), asked + 1) << c.name;
        EXPECT_EQ(review, c.review) << c.name;
        EXPECT_EQ(pressed, c.pressed) << c.name;
        EXPECT_FALSE(Shown()) << c.name;
        if (c.open) Press(Escape);   // the window's cancel
        ASSERT_EQ(front.activeWindow, MainBar) << c.name;
    }
}

TEST_F(Review, AClickPlaysFromTheShownPositionAndRedoBringsBackTheRest) {
    const std::string gameNames = "h8 a1 i9 o1 g7 a15";
    struct Case {
        const char* name;
        PlayerType x, o;
        int back;
        const char* click;
        std::vector<Cell> after;   // the game's marks afterwards, before any redo
        bool redoBringsBackTheRest;
    } cases[] = {
        {"a new cell between people", Human, Human, 3, "n14",
         {Named("h8"), Named("a1"), Named("i9"), Named("n14")}, false},
        {"a cell the game filled later", Human, Human, 4, "a15", {Named("h8"), Named("a1"), Named("a15")}, false},
        {"the game's own next mark", Human, Human, 3, "o1",
         {Named("h8"), Named("a1"), Named("i9"), Named("o1")}, true},
        {"from the empty board", Human, Human, 6, "h8", {Named("h8")}, true},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        game.record.Init(c.x, c.o);
        EndReview(front);
        Play(gameNames);
        const std::vector<Cell> whole = RecordedMarks(game.record);
        for (int i = 0; i < c.back; ++i) Press(Left, KeyCtrl);
        Click(CellPoint(Named(c.click)));
        EXPECT_FALSE(Shown()) << c.name;
        const std::vector<Cell> after = RecordedMarks(game.record);
        ASSERT_EQ(after.size(), c.after.size()) << c.name;
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], c.after[i]) << c.name << ": mark " << i + 1;
        EXPECT_EQ(game.phase, PhaseHumanMove) << c.name;
        EXPECT_EQ(CanRedo(game), c.redoBringsBackTheRest) << c.name;
        while (CanRedo(game)) Press(Y, KeyCtrl);
        if (c.redoBringsBackTheRest) {
            const std::vector<Cell> redone = RecordedMarks(game.record);
            ASSERT_EQ(redone.size(), whole.size()) << c.name;
            for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(redone[i], whole[i]) << c.name << ": mark " << i + 1;
        }
        // The click and the marks before it are a game like any other: take back removes the click.
        if (!c.redoBringsBackTheRest) {
            Press(Z, KeyCtrl);
            EXPECT_EQ(game.position.markCount, static_cast<int>(c.after.size()) - 1) << c.name;
        }
    }
}

TEST_F(Review, AgainstTheComputerAClickPlaysOnlyWhereAHumanIsToMove) {
    game.record.Init(Human, AIEasy);
    Play("h8 b2");   // and the computer's two answers
    ASSERT_EQ(game.position.markCount, 4);
    const std::vector<Cell> whole = RecordedMarks(game.record);
    Press(Left, KeyCtrl);   // after the human's b2: the computer to move there
    const Cell free = game.position.Field(Named("n14")) == 0 ? Named("n14") : Named("n13");
    Click(CellPoint(free));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(RecordedMarks(game.record).size(), 4u);
    EXPECT_FALSE(CanRedo(game));

    Press(Left, KeyCtrl), Press(Left, KeyCtrl);   // after the computer's first answer: the human to move
    Click(CellPoint(free));
    const std::vector<Cell> after = RecordedMarks(game.record);
    ASSERT_EQ(after.size(), 4u);   // the click and the computer's answer to it
    EXPECT_EQ(after[0], whole[0]);
    EXPECT_EQ(after[1], whole[1]);
    EXPECT_EQ(after[2], free);
    EXPECT_EQ(game.phase, PhaseHumanMove);
    EXPECT_EQ(game.position.turn, 0);
}

TEST_F(Review, AfterTheEndOfAGameEarlierPositionsCanBePlayedFrom) {
    game.record.Init(Human, Human);
    Play("h8 h9 i8 i9 j8 j9 k8 k9 l8");
    ASSERT_TRUE(game.gameOver);
    Press(Left, KeyCtrl), Press(Right, KeyCtrl);   // the five itself: nothing to play from
    Click(CellPoint({1, 1}));
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(game.gameOver);
    Press(Left, KeyCtrl);             // after O's k9, X to move
    Click(CellPoint({7, 8}));  // g8 instead of l8: five again, on the other side
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.winner, -1);
    EXPECT_EQ(RecordedMarks(game.record).back(), Named("g8"));
}

TEST_F(Review, AnAnalysisThatTakesLongShowsItsProgressAndKeepsTheWindowServed) {
    game.record.Init(Human, Human);
    const std::vector<Cell> moves = boards::DrawGameMoves();
    std::string names;
    for (int i = 0; i < 20; ++i) names += moves[i].Name() + ' ';
    Play(names);

    // A quick one shows only the review's frame.
    int presents = host->presentCount, pumps = host->pumpCount;
    Press(Left, KeyCtrl);
    EXPECT_EQ(host->presentCount, presents + 1);
    EXPECT_EQ(host->pumpCount, pumps + 1);   // the key's own
    Press(End, KeyCtrl);

    // Another game, and every tick of the clock 100 ms: each mark then redraws the bar.
    Play("n14");
    const std::vector<int> before = GameFields(game);
    host->tickStep = 100;
    const std::size_t partsBefore = host->presentedRects.size();
    presents = host->presentCount;
    std::vector<std::string> statuses;
    std::vector<bool> bar;
    host->OnPump = [&] {
        if (!front.review.analysisProgress.total) return;
        statuses.push_back(Status());
        bar.push_back(host->lastFrame->GetPixel(461, 420) == Rgb(0, 0, 255));
        // Input waits until the analysis is done.
        OnKeyDown(session, KeyStroke{Left, KeyCtrl});
        OnMouseDown(session, CellPoint({1, 1}));
    };
    Press(Left, KeyCtrl);
    host->OnPump = nullptr;
    EXPECT_EQ(statuses.size(), 21u);
    EXPECT_EQ(statuses.front(), "Analysing game...");
    EXPECT_EQ(std::count(bar.begin(), bar.end(), true), 21);
    EXPECT_EQ(GameFields(game), before);
    EXPECT_EQ(Shown(), 20);
    EXPECT_EQ(Status(), "Move 10 of 11: O " + moves[19].Name());
    // Every progress frame presents the status line only, then the review's frame what it changed.
    EXPECT_EQ(host->presentCount - presents, 21 + 1);
    ASSERT_EQ(host->presentedRects.size() - partsBefore, 22u);
    for (std::size_t i = partsBefore; i < partsBefore + 21; ++i) {
        ASSERT_EQ(host->presentedRects[i].size(), 1u);
        EXPECT_EQ(host->presentedRects[i][0].top, StatusLineArea.top);
    }
    EXPECT_EQ(host->lastFrame->GetPixel(461, 420) == Rgb(0, 0, 255), false);   // the review's frame has no bar

    // The same game again: the analysis is kept.
    Press(End, KeyCtrl);
    presents = host->presentCount;
    Press(Left, KeyCtrl);
    EXPECT_EQ(host->presentCount, presents + 1);
}

TEST_F(Review, ClosingTheWindowDuringALongAnalysisEndsItWithoutAReview) {
    game.record.Init(Human, Human);
    Play("h8 a1 i9 o1 g7 a15");
    host->tickStep = 100;
    host->OnPump = [&] {
        if (front.review.analysisProgress.total) ExecuteCommand(session, CommandCode::Quit);
    };
    Press(Left, KeyCtrl);
    host->OnPump = nullptr;
    EXPECT_TRUE(host->quitCalled);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(front.review.analysisProgress.total, 0);
    EXPECT_FALSE(InputBlocked(game, front));
}

}  // namespace

}  // namespace tumik
