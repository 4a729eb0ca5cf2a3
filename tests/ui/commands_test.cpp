#include "ui_fixture.h"

#include <fstream>

#include "files/options.h"
#include "platform/paths.h"
#include "ui/dialogs.h"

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
        game.MoveList.XPlayer = c.x, game.MoveList.OPlayer = c.o;
        ExecuteCommand(session, c.command);
        EXPECT_EQ(game.MoveList.XPlayer, c.newX) << c.x << " " << c.o << " " << static_cast<int>(c.command);
        EXPECT_EQ(game.MoveList.OPlayer, c.newO) << c.x << " " << c.o << " " << static_cast<int>(c.command);
    }
}

TEST_F(Commands, SettingsCancelRestoresThePlayersAndKeepsTheGame) {
    Click(CellPoint(8, 8));
    ASSERT_EQ(game.Position.MarkCount, 2);
    ExecuteCommand(session, GameSettings);
    ASSERT_EQ(front.ActiveWindow, SettingsWindow);
    ExecuteCommand(session, CycleO);
    ExecuteCommand(session, CycleX);
    ExecuteCommand(session, SettingsCancel);
    EXPECT_EQ(front.ActiveWindow, MainBar);
    EXPECT_EQ(game.MoveList.XPlayer, Human);
    EXPECT_EQ(game.MoveList.OPlayer, AIMedium);
    EXPECT_EQ(game.Position.MarkCount, 2);
    EXPECT_TRUE(host->Questions.empty());
}

TEST_F(Commands, SettingsOkAsksBeforeANewGameOnlyWhenThePlayersChanged) {
    Click(CellPoint(8, 8));
    ExecuteCommand(session, GameSettings);
    for (int i = 0; i < 4; ++i) ExecuteCommand(session, CycleO);   // all the way round to AI medium
    ExecuteCommand(session, SettingsOk);
    EXPECT_TRUE(host->Questions.empty());
    EXPECT_EQ(front.ActiveWindow, MainBar);
    EXPECT_EQ(game.Position.MarkCount, 2);

    ExecuteCommand(session, GameSettings);
    ExecuteCommand(session, CycleX);   // X becomes "AI easy", O "Human"
    host->YesNoAnswers = {MessageAnswer::No};
    const int presents = host->PresentCount;
    ExecuteCommand(session, SettingsOk);
    EXPECT_EQ(host->Questions, std::vector<std::string>{"Start new game?"});
    EXPECT_EQ(front.ActiveWindow, SettingsWindow);
    EXPECT_EQ(host->PresentCount, presents);   // No: not even a redraw
    EXPECT_EQ(game.Position.MarkCount, 2);
    EXPECT_EQ(game.MoveList.XPlayer, AIEasy);

    host->YesNoAnswers = {MessageAnswer::Yes};
    ExecuteCommand(session, SettingsOk);
    EXPECT_EQ(front.ActiveWindow, MainBar);
    // The new game starts with the computer's X in the middle.
    EXPECT_EQ(game.Position.MarkCount, 1);
    EXPECT_EQ(game.Position.Field({8, 8}), -1);
    EXPECT_FALSE(game.XToMove);
    EXPECT_EQ(game.Phase, PhaseHumanMove);
}

// Either side's new type alone is a change worth asking about.
TEST_F(Commands, SettingsOkAsksWhenEitherPlayerAloneChanged) {
    struct Case {
        const char* name;
        CommandCode cycle;
        std::int32_t x, o;
    } cases[] = {{"X", CycleX, AIEasy, Human}, {"O", CycleO, Human, AIStrong}};
    for (const Case& c : cases) {
        game.MoveList.XPlayer = Human, game.MoveList.OPlayer = AIMedium;
        host->Questions.clear();
        ExecuteCommand(session, GameSettings);
        ExecuteCommand(session, c.cycle);
        ASSERT_EQ(game.MoveList.XPlayer, c.x) << c.name;
        ASSERT_EQ(game.MoveList.OPlayer, c.o) << c.name;
        host->YesNoAnswers = {MessageAnswer::No};
        ExecuteCommand(session, SettingsOk);
        EXPECT_EQ(host->Questions, std::vector<std::string>{"Start new game?"}) << c.name;
        EXPECT_EQ(front.ActiveWindow, SettingsWindow) << c.name;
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
            game.Phase = phase;
            DrawScene(surfaces, front, game);
            PresentScene(*surfaces.Back);
            Surface before(WindowWidth, WindowHeight);
            BltFast(before, 0, 0, *surfaces.Back, Rect{0, 0, WindowWidth, WindowHeight}, false);
            std::vector<std::int32_t> phases;
            host->OnPresent = [&] { phases.push_back(game.Phase); };
            ExecuteCommand(session, c.open);
            EXPECT_EQ(front.ActiveWindow, c.window);
            EXPECT_EQ(game.Phase, phase);
            ExecuteCommand(session, c.close);
            host->OnPresent = nullptr;
            EXPECT_EQ(front.ActiveWindow, MainBar);
            EXPECT_EQ(game.Phase, phase);
            // 24 shutter frames each way, phase 3 throughout, then the composed frame.
            ASSERT_EQ(phases.size(), 50u);
            for (size_t i : {0u, 23u, 25u, 48u}) EXPECT_EQ(phases[i], PhaseAnimation) << i;
            EXPECT_EQ(phases[24], phase);
            EXPECT_EQ(phases[49], phase);
            int changed = 0;
            for (int y = 35; y < 410; ++y)
                for (int x = 35; x < 410; ++x) changed += before.GetPixel(x, y) != surfaces.Back->GetPixel(x, y);
            EXPECT_EQ(changed, 0) << c.window;
        }
}

TEST_F(Commands, SoundCancelRestoresTheSoundSettings) {
    front.Sound.MusicFile = "/music/a.mid";
    ExecuteCommand(session, SoundOptions);
    ExecuteCommand(session, EffectsOnOff);
    EXPECT_TRUE(front.Sound.SoundEnabled);
    EXPECT_EQ(front.Controls[SoundWindow][5].Caption, "Disable");
    ExecuteCommand(session, MusicOnOff);   // no player in the tests, so the file cannot play
    EXPECT_TRUE(front.Sound.MusicEnabled);
    EXPECT_EQ(front.Sound.MusicFileStatus, "Invalid file");
    host->DialogAnswers = {std::string("/other/b.mid")};
    ExecuteCommand(session, ChooseMidiFile);
    EXPECT_EQ(front.Sound.MusicFile, "/other/b.mid");
    ExecuteCommand(session, SoundCancel);
    EXPECT_EQ(front.ActiveWindow, MainBar);
    EXPECT_FALSE(front.Sound.SoundEnabled);
    EXPECT_FALSE(front.Sound.MusicEnabled);
    EXPECT_EQ(front.Sound.MusicFile, "/music/a.mid");
    EXPECT_EQ(front.Sound.MusicFileStatus, "");
}

TEST_F(Commands, TheMidiDialogStartsAtTheMusicFile) {
    struct Case {
        std::string file, folder, name;
    } cases[] = {{"/music/old/song.mid", "/music/old", "song.mid"}, {"", DialogFolder(folder.string()), ""}, {"song.mid", DialogFolder(folder.string()), ""}};
    for (const Case& c : cases) {
        front.Sound.MusicFile = c.file;
        host->Dialogs.clear();
        ExecuteCommand(session, ChooseMidiFile);   // cancelled
        ASSERT_EQ(host->Dialogs.size(), 1u);
        const FileDialogRequest& r = host->Dialogs[0];
        EXPECT_FALSE(r.Save);
        EXPECT_EQ(r.Title, "Open MIDI-file");
        EXPECT_EQ(r.Filter, "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*");
        EXPECT_EQ(r.InitialFolder, c.folder) << c.file;
        EXPECT_EQ(r.FileName, c.name) << c.file;
        EXPECT_EQ(front.Sound.MusicFile, c.file);   // a cancelled dialog changes nothing
    }
}

TEST_F(Commands, PagesSetTheirOffsets) {
    front.InfoScroll = 77;
    const std::pair<CommandCode, int> pages[] = {{OptionsPage, 630}, {AboutPage, 990}, {RulesPage, 0}};
    for (auto [command, offset] : pages) {
        ExecuteCommand(session, command);
        EXPECT_EQ(front.InfoScroll, offset);
    }
}

TEST_F(Commands, QuitSavesTheSettingsAndDrawsNoMore) {
    const int presents = host->PresentCount;
    ExecuteCommand(session, Quit);
    EXPECT_TRUE(host->QuitCalled);
    EXPECT_FALSE(app.Active);
    EXPECT_TRUE(std::filesystem::exists(OptionsPath(folder.string())));
    EXPECT_EQ(host->PresentCount, presents);
}

TEST_F(Commands, MinimizeChangesOnlyTheWindowState) {
    Click(CellPoint(8, 8));
    ExecuteCommand(session, Minimize);
    EXPECT_TRUE(host->Minimized);
    EXPECT_EQ(game.Position.MarkCount, 2);
    EXPECT_EQ(front.ActiveWindow, MainBar);
}

TEST_F(Commands, TakeBackAndNewGame) {
    Click(CellPoint(8, 8));
    Click(CellPoint(1, 1));
    ASSERT_EQ(game.Position.MarkCount, 4);
    ExecuteCommand(session, TakeBack);
    EXPECT_EQ(game.Position.MarkCount, 2);   // the answer and the human move before it
    EXPECT_EQ(game.Position.Field({8, 8}), -1);
    ExecuteCommand(session, NewGame);
    EXPECT_EQ(game.Position.MarkCount, 0);
    EXPECT_EQ(game.MoveList.OPlayer, AIMedium);
}

TEST(SplitPath, CutsAtTheLastSeparator) {
    struct Case {
        std::string path, folder, name;
    } cases[] = {{"/music/song.mid", "/music", "song.mid"}, {"/song.mid", "", "song.mid"},
                 {"/music/", "/music", ""},                 {"song.mid", "", ""},
                 {"", "", ""},                              {"a/b/c.mid", "a/b", "c.mid"}};
    for (const Case& c : cases) {
        const SplitPathResult r = SplitPath(c.path);
        EXPECT_EQ(r.Folder, c.folder) << c.path;
        EXPECT_EQ(r.Name, c.name) << c.path;
    }
}

}  // namespace
