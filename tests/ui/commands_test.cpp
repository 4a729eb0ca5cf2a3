#include "ui_fixture.h"

#include <fstream>

#include "files/settings.h"
#include "platform/paths.h"
#include "ui/dialogs.h"

namespace tumik {

namespace {

using Commands = UiTest;

using enum CommandCode;

TEST_F(Commands, PlayerTypesCycleAndOneSideStaysHuman) {
    struct Case {
        PlayerType x, o;
        CommandCode command;
        PlayerType newX, newO;
    } cases[] = {
        {Human, AIMedium, CycleX, AIEasy, Human}, {AIEasy, Human, CycleX, AIMedium, Human},
        {AIStrong, Human, CycleX, Human, Human},  {Human, AIStrong, CycleO, Human, Human},
        {Human, Human, CycleO, Human, AIEasy},    {AIMedium, Human, CycleO, Human, AIEasy},
    };
    for (const Case& c : cases) {
        game.record.xPlayer = c.x, game.record.oPlayer = c.o;
        ExecuteCommand(session, c.command);
        EXPECT_EQ(game.record.xPlayer, c.newX) << c.x << " " << c.o << " " << static_cast<int>(c.command);
        EXPECT_EQ(game.record.oPlayer, c.newO) << c.x << " " << c.o << " " << static_cast<int>(c.command);
    }
}

TEST_F(Commands, SettingsCancelRestoresThePlayersAndKeepsTheGame) {
    Click(CellPoint({8, 8}));
    ASSERT_EQ(game.position.markCount, 2);
    ExecuteCommand(session, GameSettings);
    ASSERT_EQ(front.activeWindow, SettingsWindow);
    ExecuteCommand(session, CycleO);
    ExecuteCommand(session, CycleX);
    ExecuteCommand(session, SettingsCancel);
    EXPECT_EQ(front.activeWindow, MainBar);
    EXPECT_EQ(game.record.xPlayer, Human);
    EXPECT_EQ(game.record.oPlayer, AIMedium);
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_TRUE(host->questions.empty());
}

TEST_F(Commands, SettingsOkAsksBeforeANewGameOnlyWhenThePlayersChanged) {
    Click(CellPoint({8, 8}));
    ExecuteCommand(session, GameSettings);
    for (int i = 0; i < 4; ++i) ExecuteCommand(session, CycleO);   // all the way round to AI medium
    ExecuteCommand(session, SettingsOk);
    EXPECT_TRUE(host->questions.empty());
    EXPECT_EQ(front.activeWindow, MainBar);
    EXPECT_EQ(game.position.markCount, 2);

    ExecuteCommand(session, GameSettings);
    ExecuteCommand(session, CycleX);   // X becomes "AI easy", O "Human"
    host->yesNoAnswers = {MessageAnswer::No};
    const int presents = host->presentCount;
    ExecuteCommand(session, SettingsOk);
    EXPECT_EQ(host->questions, std::vector<std::string>{"Start new game?"});
    EXPECT_EQ(front.activeWindow, SettingsWindow);
    EXPECT_EQ(host->presentCount, presents);   // No: not even a redraw
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_EQ(game.record.xPlayer, AIEasy);

    host->yesNoAnswers = {MessageAnswer::Yes};
    ExecuteCommand(session, SettingsOk);
    EXPECT_EQ(front.activeWindow, MainBar);
    // The new game starts with the computer's X in the middle.
    EXPECT_EQ(game.position.markCount, 1);
    EXPECT_EQ(game.position.Field({8, 8}), -1);
    EXPECT_FALSE(game.panelShowsX);
    EXPECT_EQ(game.phase, PhaseHumanMove);
}

// Either side's new type alone is a change worth asking about.
TEST_F(Commands, SettingsOkAsksWhenEitherPlayerAloneChanged) {
    struct Case {
        const char* name;
        CommandCode cycle;
        std::int32_t x, o;
    } cases[] = {{"X", CycleX, AIEasy, Human}, {"O", CycleO, Human, AIStrong}};
    for (const Case& c : cases) {
        game.record.xPlayer = Human, game.record.oPlayer = AIMedium;
        host->questions.clear();
        ExecuteCommand(session, GameSettings);
        ExecuteCommand(session, c.cycle);
        ASSERT_EQ(game.record.xPlayer, c.x) << c.name;
        ASSERT_EQ(game.record.oPlayer, c.o) << c.name;
        host->yesNoAnswers = {MessageAnswer::No};
        ExecuteCommand(session, SettingsOk);
        EXPECT_EQ(host->questions, std::vector<std::string>{"Start new game?"}) << c.name;
        EXPECT_EQ(front.activeWindow, SettingsWindow) << c.name;
        ExecuteCommand(session, SettingsCancel);
    }
}

TEST_F(Commands, EachPopUpOpensAndClosesBackToTheSameState) {
    struct Case {
        CommandCode open, close;
        WindowCode window;
    } cases[] = {{SoundOptions, SoundOk, SoundWindow},
                 {GameSettings, SettingsOk, SettingsWindow},
                 {Information, InfoOk, InfoWindow}};
    for (GamePhaseCode phase : {PhaseHumanMove, PhaseGameOver})
        for (const Case& c : cases) {
            game.phase = phase;
            DrawScene(surfaces, front, game, PointerInWindow(*host));
            PresentScene(*host, *surfaces.back);
            Surface before(WindowWidth, WindowHeight);
            CopyRect(before, 0, 0, *surfaces.back, Rect{0, 0, WindowWidth, WindowHeight}, false);
            std::vector<std::int32_t> phases;
            host->OnPresent = [&] { phases.push_back(game.phase); };
            ExecuteCommand(session, c.open);
            EXPECT_EQ(front.activeWindow, c.window);
            EXPECT_EQ(game.phase, phase);
            ExecuteCommand(session, c.close);
            host->OnPresent = nullptr;
            EXPECT_EQ(front.activeWindow, MainBar);
            EXPECT_EQ(game.phase, phase);
            // 24 shutter frames each way, phase 3 throughout, then the composed frame.
            ASSERT_EQ(phases.size(), 50u);
            for (size_t i : {0u, 23u, 25u, 48u}) EXPECT_EQ(phases[i], PhaseAnimation) << i;
            EXPECT_EQ(phases[24], phase);
            EXPECT_EQ(phases[49], phase);
            int changed = 0;
            for (int y = 35; y < 410; ++y)
                for (int x = 35; x < 410; ++x) changed += before.GetPixel(x, y) != surfaces.back->GetPixel(x, y);
            EXPECT_EQ(changed, 0) << c.window;
        }
}

TEST_F(Commands, SoundCancelRestoresTheSoundSettings) {
    front.sound.musicFile = "/music/a.mid";
    ExecuteCommand(session, SoundOptions);
    ExecuteCommand(session, EffectsOnOff);
    EXPECT_TRUE(front.sound.soundEnabled);
    EXPECT_EQ(front.controls[SoundWindow][5].caption, "Disable");
    ExecuteCommand(session, MusicOnOff);   // no player in the tests, so the file cannot play
    EXPECT_TRUE(front.sound.musicEnabled);
    EXPECT_EQ(front.sound.musicFileStatus, "Invalid file");
    host->dialogAnswers = {std::string("/other/b.mid")};
    ExecuteCommand(session, ChooseMidiFile);
    EXPECT_EQ(front.sound.musicFile, "/other/b.mid");
    ExecuteCommand(session, SoundCancel);
    EXPECT_EQ(front.activeWindow, MainBar);
    EXPECT_FALSE(front.sound.soundEnabled);
    EXPECT_FALSE(front.sound.musicEnabled);
    EXPECT_EQ(front.sound.musicFile, "/music/a.mid");
    EXPECT_EQ(front.sound.musicFileStatus, "");
}

TEST_F(Commands, TheMidiDialogStartsAtTheMusicFile) {
    struct Case {
        std::string file, folder, name;
    } cases[] = {{"/music/old/song.mid", "/music/old", "song.mid"}, {"", DialogFolder(folder.string()), ""}, {"song.mid", DialogFolder(folder.string()), ""}};
    for (const Case& c : cases) {
        front.sound.musicFile = c.file;
        host->dialogs.clear();
        ExecuteCommand(session, ChooseMidiFile);   // cancelled
        ASSERT_EQ(host->dialogs.size(), 1u);
        const FileDialogRequest& r = host->dialogs[0];
        EXPECT_FALSE(r.save);
        EXPECT_EQ(r.title, "Open MIDI-file");
        EXPECT_EQ(r.filter, "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*");
        EXPECT_EQ(r.initialFolder, c.folder) << c.file;
        EXPECT_EQ(r.fileName, c.name) << c.file;
        EXPECT_EQ(front.sound.musicFile, c.file);   // a cancelled dialog changes nothing
    }
}

TEST_F(Commands, PagesSetTheirOffsets) {
    front.infoScroll = 77;
    const std::pair<CommandCode, int> pages[] = {{OptionsPage, 630}, {AboutPage, 990}, {RulesPage, 0}};
    for (auto [command, offset] : pages) {
        ExecuteCommand(session, command);
        EXPECT_EQ(front.infoScroll, offset);
    }
}

TEST_F(Commands, QuitSavesTheSettingsAndDrawsNoMore) {
    const int presents = host->presentCount;
    ExecuteCommand(session, Quit);
    EXPECT_TRUE(host->quitCalled);
    EXPECT_FALSE(app.active);
    EXPECT_TRUE(std::filesystem::exists(SettingsPath(folder.string()).value()));
    EXPECT_EQ(host->presentCount, presents);
}

TEST_F(Commands, MinimizeChangesOnlyTheWindowState) {
    Click(CellPoint({8, 8}));
    ExecuteCommand(session, Minimize);
    EXPECT_TRUE(host->minimized);
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_EQ(front.activeWindow, MainBar);
}

TEST_F(Commands, TakeBackAndNewGame) {
    Click(CellPoint({8, 8}));
    Click(CellPoint({1, 1}));
    ASSERT_EQ(game.position.markCount, 4);
    ExecuteCommand(session, TakeBack);
    EXPECT_EQ(game.position.markCount, 2);   // the answer and the human move before it
    EXPECT_EQ(game.position.Field({8, 8}), -1);
    ExecuteCommand(session, NewGame);
    EXPECT_EQ(game.position.markCount, 0);
    EXPECT_EQ(game.record.oPlayer, AIMedium);
}

TEST(SplitPath, CutsAtTheLastSeparator) {
    struct Case {
        std::string path, folder, name;
    } cases[] = {{"/music/song.mid", "/music", "song.mid"}, {"/song.mid", "", "song.mid"},
                 {"/music/", "/music", ""},                 {"song.mid", "", ""},
                 {"", "", ""},                              {"a/b/c.mid", "a/b", "c.mid"}};
    for (const Case& c : cases) {
        const SplitPathResult r = SplitPath(c.path);
        EXPECT_EQ(r.folder, c.folder) << c.path;
        EXPECT_EQ(r.name, c.name) << c.path;
    }
}

}  // namespace

}  // namespace tumik
