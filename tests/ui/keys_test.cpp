#include "ui_fixture.h"

#include "ai/search.h"
#include "display/status.h"
#include "ui/keys.h"

namespace tumik {

namespace {

using enum GameKey;
using enum CommandCode;

class Keys : public UiTest {
protected:
    bool HintTold() const { return Status().rfind("Hint: ", 0) == 0; }
    bool CursorAt(const Cell& cell) const { return front.cursor == cell && front.mouse.hover == cell; }
};

// What a main-bar key may change.
struct Outcome {
    int marks;
    WindowCode window;
    int questions;
    int openDialogs, saveDialogs;
    bool quit;
    bool operator==(const Outcome&) const = default;
};

TEST_F(Keys, MainBarKeysRunTheirControlsCommands) {
    struct Case {
        const char* name;
        KeyStroke key;
        MessageAnswer answer;
        Outcome want;
    } cases[] = {
        // Before each: two moves of X, each answered, and one take back: 2 marks, 2 to redo.
        {"ctrl z takes back", {Z, KeyCtrl}, MessageAnswer::No, {0, MainBar, 0, 0, 0, false}},
        {"ctrl y redoes", {Y, KeyCtrl}, MessageAnswer::No, {4, MainBar, 0, 0, 0, false}},
        {"ctrl shift z redoes", {Z, KeyCtrl | KeyShift}, MessageAnswer::No, {4, MainBar, 0, 0, 0, false}},
        {"ctrl shift y redoes", {Y, KeyCtrl | KeyShift}, MessageAnswer::No, {4, MainBar, 0, 0, 0, false}},
        {"ctrl n, yes", {N, KeyCtrl}, MessageAnswer::Yes, {0, MainBar, 1, 0, 0, false}},
        {"ctrl n, no", {N, KeyCtrl}, MessageAnswer::No, {2, MainBar, 1, 0, 0, false}},
        {"ctrl o", {O, KeyCtrl}, MessageAnswer::No, {2, MainBar, 0, 1, 0, false}},
        {"ctrl s", {S, KeyCtrl}, MessageAnswer::No, {2, MainBar, 0, 0, 1, false}},
        {"ctrl shift s is ctrl s", {S, KeyCtrl | KeyShift}, MessageAnswer::No, {2, MainBar, 0, 0, 1, false}},
        {"shift f1 is f1", {F1, KeyShift}, MessageAnswer::No, {2, InfoWindow, 0, 0, 0, false}},
        {"f1", {F1, KeyNoModifier}, MessageAnswer::No, {2, InfoWindow, 0, 0, 0, false}},
        {"f2", {F2, KeyNoModifier}, MessageAnswer::No, {2, SoundWindow, 0, 0, 0, false}},
        {"shift f3 is f3", {F3, KeyShift}, MessageAnswer::No, {2, SettingsWindow, 0, 0, 0, false}},
        {"ctrl f2", {F2, KeyCtrl}, MessageAnswer::No, {2, MainBar, 0, 0, 0, false}},
        {"ctrl q", {Q, KeyCtrl}, MessageAnswer::No, {2, MainBar, 0, 0, 0, true}},
        {"z alone", {Z, KeyNoModifier}, MessageAnswer::No, {2, MainBar, 0, 0, 0, false}},
        {"ctrl alt z", {Z, KeyCtrl | KeyAlt}, MessageAnswer::No, {2, MainBar, 0, 0, 0, false}},
        {"y alone", {Y, KeyNoModifier}, MessageAnswer::No, {2, MainBar, 0, 0, 0, false}},
        {"ctrl f1", {F1, KeyCtrl}, MessageAnswer::No, {2, MainBar, 0, 0, 0, false}},
        {"escape", {Escape, KeyNoModifier}, MessageAnswer::No, {2, MainBar, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        InitInterface(front);
        app.active = true;
        host->quitCalled = false;
        host->questions.clear();
        host->dialogs.clear();
        Click(CellPoint({8, 8}));
        Click(CellPoint({1, 1}));
        Click(ControlPoint(MainBar, MainBarSlot::TakeBack));
        ASSERT_EQ(game.position.markCount, 2) << c.name;
        host->yesNoAnswers = {c.answer};
        Press(c.key.key, c.key.modifiers);
        int opens = 0, saves = 0;
        for (const FileDialogRequest& d : host->dialogs) ++(d.save ? saves : opens);
        const Outcome got{game.position.markCount, front.activeWindow, static_cast<int>(host->questions.size()),
                          opens, saves, host->quitCalled};
        EXPECT_EQ(got, c.want) << c.name;
        if (!host->questions.empty()) {
            EXPECT_EQ(host->questions[0], "Start new game?") << c.name;
        }
        EXPECT_EQ(app.active, !c.want.quit) << c.name;
    }
}

TEST_F(Keys, NoKeyActsWhereNoClickCould) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"the computer thinks", [&] { game.phase = PhaseThinking; }},
        {"an animation runs", [&] { game.phase = PhaseAnimation; }},
        {"the window is dragged", [&] { front.mouse.drag = DragKind::Window; }},
        {"the moves list is dragged", [&] { front.mouse.drag = DragKind::MovesList; }},
    };
    const KeyStroke keys[] = {{Z, KeyCtrl}, {Y, KeyCtrl}, {N, KeyCtrl}, {O, KeyCtrl}, {S, KeyCtrl},
                              {Q, KeyCtrl}, {F1, 0},      {H, 0},       {Right, 0},   {Enter, 0},
                              {Space, 0},   {Escape, 0},  {Tab, 0},     {PageDown, 0}, {Digit1, 0},
                              {F2, 0},      {F3, 0}};
    for (const Case& c : cases) {
        ResetGame(game);
        InitInterface(front);
        Click(CellPoint({8, 8}));
        Click(ControlPoint(MainBar, MainBarSlot::TakeBack));   // something to redo
        host->yesNoAnswers = {MessageAnswer::Yes};
        c.arrange();
        const int presents = host->presentCount;
        for (const KeyStroke& k : keys) Press(k.key, k.modifiers);
        EXPECT_EQ(host->presentCount, presents) << c.name;
        EXPECT_EQ(game.position.markCount, 0) << c.name;
        EXPECT_EQ(front.activeWindow, MainBar) << c.name;
        EXPECT_TRUE(host->questions.empty() && host->dialogs.empty() && !host->quitCalled) << c.name;
        EXPECT_EQ(front.hint, std::nullopt) << c.name;
    }
}

TEST_F(Keys, UnderAPopUpTheMainBarKeysDoNothing) {
    game.record.Init(Human, Human);
    Click(CellPoint({8, 8}));
    for (CommandCode open : {SoundOptions, GameSettings, Information}) {
        ExecuteCommand(session, open);
        const WindowCode window = front.activeWindow;
        for (const KeyStroke k : {KeyStroke{Z, KeyCtrl}, {Y, KeyCtrl}, {N, KeyCtrl}, {O, KeyCtrl}, {S, KeyCtrl},
                                  {Q, KeyCtrl}, {F1, 0}, {F2, 0}, {F3, 0}, {H, 0}, {Space, 0}, {Left, 0},
                                  {Left, KeyCtrl}, {Home, KeyCtrl}})
            Press(k.key, k.modifiers);
        EXPECT_EQ(front.activeWindow, window);
        EXPECT_FALSE(front.review.shownMarks);
        EXPECT_EQ(game.position.markCount, 1);
        EXPECT_TRUE(host->questions.empty() && host->dialogs.empty() && !host->quitCalled);
        EXPECT_EQ(front.hint, std::nullopt);
        Press(Escape);
        EXPECT_EQ(front.activeWindow, MainBar);
    }
}

TEST_F(Keys, ArrowsMoveTheCursorAndEnterOrSpacePlayThere) {
    game.record.Init(Human, Human);
    struct Step {
        const char* name;
        GameKey key;
        Cell cursor;   // afterwards
        int marks;
    } steps[] = {
        {"the first arrow shows the cursor in the centre", Right, {8, 8}, 0},
        {"right", Right, {9, 8}, 0},
        {"up", Up, {9, 7}, 0},
        {"enter plays there", Enter, {9, 7}, 1},
        {"enter on the occupied cell beeps", Enter, {9, 7}, 1},
        {"left", Left, {8, 7}, 1},
        {"space plays there", Space, {8, 7}, 2},
        {"down", Down, {8, 8}, 2},
    };
    for (const Step& s : steps) {
        const int beeps = host->beeps;
        Press(s.key);
        EXPECT_TRUE(CursorAt(s.cursor)) << s.name;
        EXPECT_EQ(game.position.markCount, s.marks) << s.name;
        EXPECT_EQ(host->beeps - beeps, std::string(s.name).find("beeps") != std::string::npos) << s.name;
    }
    EXPECT_EQ(game.position.Field({9, 7}), -1);
    EXPECT_EQ(game.position.Field({8, 7}), 1);

    // The cursor reaches the edges and stops there.
    for (int i = 0; i < 20; ++i) Press(Right), Press(Down);
    EXPECT_TRUE(CursorAt({15, 15}));
    for (int i = 0; i < 20; ++i) Press(Left), Press(Up);
    EXPECT_TRUE(CursorAt({1, 1}));

    // The pointer takes the highlight back; the next arrow shows the cursor where it was.
    MoveTo(CellPoint({5, 12}));
    EXPECT_EQ(front.mouse.hover, (Cell{5, 12}));
    const int marks = game.position.markCount;
    Press(Enter);   // shows the cursor, plays nothing
    EXPECT_TRUE(CursorAt({1, 1}));
    EXPECT_EQ(game.position.markCount, marks);
    Press(Down);
    EXPECT_TRUE(CursorAt({1, 2}));
}

TEST_F(Keys, ANewGameStartsTheCursorInTheCentreAgain) {
    struct Case {
        const char* name;
        std::function<void()> road;
        bool newGame;
    } cases[] = {
        {"the button", [&] { Click(ControlPoint(MainBar, MainBarSlot::NewGame)); }, true},
        {"ctrl n, yes", [&] { host->yesNoAnswers = {MessageAnswer::Yes}, Press(N, KeyCtrl); }, true},
        {"ctrl n, no", [&] { Press(N, KeyCtrl); }, false},
        {"new players, yes",
         [&] { Press(F3), Press(Digit2), host->yesNoAnswers = {MessageAnswer::Yes}, Press(Enter); }, true},
        {"the same players", [&] { Press(F3), Press(Enter); }, false},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        game.record.Init(Human, Human);
        InitInterface(front);
        host->yesNoAnswers.clear();
        Press(Right), Press(Right), Press(Up), Press(Enter);
        ASSERT_TRUE(CursorAt({9, 7})) << c.name;
        c.road();
        EXPECT_EQ(front.activeWindow, MainBar) << c.name;
        EXPECT_EQ(game.position.markCount, c.newGame ? 0 : 1) << c.name;
        EXPECT_EQ(front.cursor, (c.newGame ? Cell{8, 8} : Cell{9, 7})) << c.name;
        if (!c.newGame) continue;
        Press(Left);   // the first arrow only shows the cursor
        EXPECT_TRUE(CursorAt({8, 8})) << c.name;
    }
}

TEST_F(Keys, EnterAsksTheComputerToAnswerAsAClickDoes) {
    Press(Right);
    Press(Enter);
    EXPECT_EQ(game.position.Field({8, 8}), -1);
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_EQ(game.phase, PhaseHumanMove);
    // After the end of the game the arrows and Enter do nothing.
    game.phase = PhaseGameOver;
    ShowFrameChanges(*host, surfaces, front, game);   // as the move that ended the game would
    const int presents = host->presentCount;
    Press(Left), Press(Enter);
    EXPECT_EQ(host->presentCount, presents);
    EXPECT_EQ(game.position.markCount, 2);
}

TEST_F(Keys, TheHintShowsTheWinningCellWithoutPlayingIt) {
    game.record.Init(Human, Human);
    // X has four in row 8, columns 4 to 7, closed by O at column 3: only h8 makes five.
    for (const Cell& cell : {Cell{4, 8}, {3, 8}, {5, 8}, {1, 1}, {6, 8}, {15, 15}, {7, 8}, {13, 15}}) Click(CellPoint(cell));
    ASSERT_TRUE(game.panelShowsX);
    const GameRecord record = game.record;
    const Position position = game.position;
    const int marks = game.position.markCount, presents = host->presentCount;
    const SearchProgress progress = game.progress;
    Press(H);
    EXPECT_EQ(host->presentCount, presents + 1);   // one frame: no progress redraws
    ASSERT_TRUE(front.hint);
    EXPECT_EQ(front.hint->hint.cell, (Cell{8, 8}));
    EXPECT_TRUE(CursorAt({8, 8}));
    EXPECT_EQ(Status(), "Hint: h8");
    EXPECT_EQ(game.position.markCount, marks);
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) ASSERT_EQ(game.position.Field({x, y}), position.Field({x, y})) << y << "," << x;
    ASSERT_EQ(game.record.moves.size(), record.moves.size());
    for (size_t i = 0; i < record.moves.size(); ++i) {
        EXPECT_EQ(game.record.moves[i].xHalf, record.moves[i].xHalf) << i;
        EXPECT_EQ(game.record.moves[i].oHalf, record.moves[i].oHalf) << i;
    }
    EXPECT_EQ(game.progress.done, progress.done);
    EXPECT_EQ(game.progress.total, progress.total);
    EXPECT_TRUE(game.panelShowsX);

    // The cursor moving off and back ends it.
    Press(Up), Press(Down);
    EXPECT_TRUE(CursorAt({8, 8}));
    EXPECT_FALSE(HintTold());
    // So does the pointer, and a command.
    Press(H);
    MoveTo(CellPoint({2, 2})), MoveTo(CellPoint({8, 8}));
    EXPECT_FALSE(HintTold());
    Press(H);
    ASSERT_TRUE(HintTold());
    Press(Z, KeyCtrl);
    EXPECT_EQ(game.position.markCount, marks - 1);
    EXPECT_FALSE(HintTold());
    // Enter plays the hinted cell.
    Press(Y, KeyCtrl);
    ASSERT_EQ(game.position.markCount, marks);
    Press(H), Press(Enter);
    EXPECT_EQ(game.phase, PhaseGameOver);
    EXPECT_EQ(game.winner, -1);
}

TEST_F(Keys, TheHintNamesTheLengthOfAWinByFours) {
    game.record.Init(Human, Human);
    // O's only five is at j6, where X's three g6-i6 opens to four: X wins by fours in two.
    for (const Cell& cell : {Cell{10, 1}, {10, 2}, {7, 6}, {10, 3}, {8, 6}, {10, 4}, {9, 6}, {10, 5}}) Click(CellPoint(cell));
    Press(H);
    EXPECT_EQ(Status(), "Hint: j6, wins by fours in 2");
    EXPECT_TRUE(CursorAt({10, 6}));
}

// Whether the window shows the hint's marker on cell: the magenta of its ring, also as the
// hover highlight's strips darken it, on the ring's right.
bool MarkerShown(const ProbeHost& host, Cell cell) {
    const std::uint32_t magenta = Rgb(255, 0, 255), fill = Rgb(224, 224, 224), edge = Rgb(224, 255, 224);
    const std::uint32_t pixel = host.lastFrame->GetPixel(CellCentre(cell.x) + 5, CellCentre(cell.y));
    for (const std::uint32_t tint : {~0u, fill, edge, fill & edge})
        if (pixel == (magenta & tint)) return true;
    return false;
}

TEST_F(Keys, TheHintsMarkerOutlastsItsStatusTextUntilTheNextMarkOrCommand) {
    game.record.Init(Human, Human);
    Click(CellPoint({8, 8}));
    Click(CellPoint({9, 9}));
    struct Case {
        const char* name;
        std::function<void()> act;
        bool marker;   // still shown afterwards
    } cases[] = {
        {"the pointer leaves", [&] { MoveTo(CellPoint({2, 2})); }, true},
        {"the cursor leaves", [&] { Press(Up); }, true},
        {"a beep on a taken cell", [&] { MoveTo(CellPoint({8, 8})), Click(CellPoint({8, 8})); }, true},
        {"a mark elsewhere", [&] { Click(CellPoint({3, 3})); }, false},
        {"a command", [&] { Press(Z, KeyCtrl); }, false},
        {"a key's command", [&] { Press(F1), Press(Escape); }, false},
    };
    for (const Case& c : cases) {
        Press(H);
        ASSERT_TRUE(front.hint) << c.name;
        const Cell hint = front.hint->hint.cell;
        ASSERT_TRUE(HintTold()) << c.name;
        ASSERT_TRUE(MarkerShown(*host, hint)) << c.name;
        c.act();
        EXPECT_FALSE(HintTold()) << c.name;
        if (game.position.Field(hint) == 0) {
            EXPECT_EQ(MarkerShown(*host, hint), c.marker) << c.name;
        }
        // The hint is kept exactly as long as its marker; its text does not come back with the highlight.
        EXPECT_EQ(front.hint.has_value(), c.marker) << c.name;
        MoveTo(CellPoint(hint));
        EXPECT_FALSE(HintTold()) << c.name;
    }
}

// The hint falls to "AI strong"'s move where no five and no win by fours is near, here where
// the weaker levels would play elsewhere.
TEST_F(Keys, TheHintIsTheStrongLevelsMove) {
    game.record.Init(Human, Human);
    Click(CellPoint({8, 8}));
    SearchEngine engine;
    const std::optional<Cell> strong = engine.ChooseMove(game.position, AIStrong).move;
    ASSERT_TRUE(strong);
    for (PlayerType weaker : {AIEasy, AIMedium}) {
        ASSERT_FALSE(engine.ChooseMove(game.position, weaker).move == strong) << "the position tells the levels apart";
    }
    Press(H);
    ASSERT_TRUE(front.hint);
    EXPECT_EQ(front.hint->hint.cell, *strong);
    EXPECT_TRUE(CursorAt(*strong));
}

TEST_F(Keys, InPopUpsEnterIsOkEscapeIsCancelAndDigitsCycleThePlayers) {
    struct Case {
        const char* name;
        CommandCode open;
        std::vector<KeyStroke> keys;
        WindowCode window;          // open afterwards
        PlayerType x, o;            // the players afterwards
        bool effects;               // sound effects afterwards
    } cases[] = {
        {"settings: 1 cycles X", GameSettings, {{Digit1, 0}}, SettingsWindow, AIEasy, Human, false},
        {"settings: 2 cycles O", GameSettings, {{Digit2, 0}}, SettingsWindow, Human, AIStrong, false},
        {"settings: escape restores", GameSettings, {{Digit1, 0}, {Escape, 0}}, MainBar, Human, AIMedium, false},
        {"settings: enter asks, no keeps it open", GameSettings, {{Digit2, 0}, {Enter, 0}}, SettingsWindow, Human,
         AIStrong, false},
        {"settings: enter unchanged closes", GameSettings, {{Enter, 0}}, MainBar, Human, AIMedium, false},
        {"settings: ctrl 1 is not 1", GameSettings, {{Digit1, KeyCtrl}}, SettingsWindow, Human, AIMedium, false},
        {"settings: shift escape is escape", GameSettings, {{Digit1, 0}, {Escape, KeyShift}}, MainBar, Human,
         AIMedium, false},
        {"sound: enter keeps", SoundOptions, {{Enter, 0}}, MainBar, Human, AIMedium, false},
        {"sound: escape restores", SoundOptions, {{Escape, 0}}, MainBar, Human, AIMedium, false},
        {"sound: digits do nothing", SoundOptions, {{Digit1, 0}}, SoundWindow, Human, AIMedium, false},
        {"info: enter", Information, {{Enter, 0}}, MainBar, Human, AIMedium, false},
        {"info: escape", Information, {{Escape, 0}}, MainBar, Human, AIMedium, false},
    };
    for (const Case& c : cases) {
        ResetGame(game);
        InitInterface(front);
        front.sound.soundEnabled = false;
        host->questions.clear();
        ExecuteCommand(session, c.open);
        // A change in the sound window that escape must undo and enter keep.
        if (c.open == SoundOptions) ExecuteCommand(session, EffectsOnOff);
        for (const KeyStroke& k : c.keys) Press(k.key, k.modifiers);
        EXPECT_EQ(front.activeWindow, c.window) << c.name;
        EXPECT_EQ(game.record.xPlayer, c.x) << c.name;
        EXPECT_EQ(game.record.oPlayer, c.o) << c.name;
        const bool effects = c.open == SoundOptions && c.keys[0].key != Escape;
        EXPECT_EQ(front.sound.soundEnabled, effects) << c.name;
        EXPECT_EQ(host->questions.size(), std::string(c.name).find("asks") != std::string::npos) << c.name;
        if (front.activeWindow != MainBar) ExecuteCommand(session, c.open == SoundOptions ? SoundCancel : SettingsCancel);
    }
}

TEST_F(Keys, InTheInformationWindowArrowsPagesAndTabScroll) {
    Press(F1);
    ASSERT_EQ(front.activeWindow, InfoWindow);
    struct Step {
        const char* name;
        GameKey key;
        int scroll;
    } steps[] = {
        {"up at the top stays", Up, 0},   {"down a line", Down, 15},        {"page down", PageDown, 255},
        {"page up", PageUp, 15},          {"page up stops at the top", PageUp, 0},
        {"tab: options", Tab, 630},       {"tab: about", Tab, 990},         {"page down to the end", PageDown, 1230},
        {"down stops at the end", Down, 1230}, {"page up", PageUp, 990}, {"tab: rules", Tab, 0},
        {"left does nothing", Left, 0},   {"space does nothing", Space, 0},
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(front.infoScroll, s.scroll) << s.name;
        EXPECT_EQ(front.activeWindow, InfoWindow) << s.name;
    }
}

}  // namespace

}  // namespace tumik
