#include "ui_fixture.h"

#include <fstream>

#include "files/paths.h"
#include "ui/dialogs.h"

namespace {

using Commands = UiTest;

enum : int {
    MinimizeCmd = 0, QuitCmd = 1, SoundCmd = 2, GameCmd = 3, InfoCmd = 4, TakeBackCmd = 5, NewGameCmd = 6,
    SoundOkCmd = 9, SoundCancelCmd = 10, MusicCmd = 11, MidiCmd = 12, EffectsCmd = 13,
    SettingsOkCmd = 14, SettingsCancelCmd = 15, CycleXCmd = 16, CycleOCmd = 17,
    InfoOkCmd = 18, RulesCmd = 19, OptionsCmd = 20, AboutCmd = 21,
};

TEST_F(Commands, PlayerTypesCycleAndOneSideStaysHuman) {
    struct Case {
        std::int32_t x, o;
        int command;
        std::int32_t newX, newO;
    } cases[] = {
        {Human, AIMedium, CycleXCmd, AIEasy, Human},   {AIEasy, Human, CycleXCmd, AIMedium, Human},
        {AIStrong, Human, CycleXCmd, Human, Human},    {Human, AIStrong, CycleOCmd, Human, Human},
        {Human, Human, CycleOCmd, Human, AIEasy},      {AIMedium, Human, CycleOCmd, Human, AIEasy},
    };
    for (const Case& c : cases) {
        MoveList.KrestPlayer = c.x, MoveList.NolPlayer = c.o;
        ExecuteCommand(c.command);
        EXPECT_EQ(MoveList.KrestPlayer, c.newX) << c.x << " " << c.o << " " << c.command;
        EXPECT_EQ(MoveList.NolPlayer, c.newO) << c.x << " " << c.o << " " << c.command;
    }
}

TEST_F(Commands, SettingsCancelRestoresThePlayersAndKeepsTheGame) {
    Click(CellPoint(8, 8));
    ASSERT_EQ(Position.Bused, 2);
    ExecuteCommand(GameCmd);
    ASSERT_EQ(ActiveWindow, SettingsWindow);
    ExecuteCommand(CycleOCmd);
    ExecuteCommand(CycleXCmd);
    ExecuteCommand(SettingsCancelCmd);
    EXPECT_EQ(ActiveWindow, MainBar);
    EXPECT_EQ(MoveList.KrestPlayer, Human);
    EXPECT_EQ(MoveList.NolPlayer, AIMedium);
    EXPECT_EQ(Position.Bused, 2);
    EXPECT_TRUE(host->Questions.empty());
}

TEST_F(Commands, SettingsOkAsksBeforeANewGameOnlyWhenThePlayersChanged) {
    Click(CellPoint(8, 8));
    ExecuteCommand(GameCmd);
    for (int i = 0; i < 4; ++i) ExecuteCommand(CycleOCmd);   // all the way round to AI medium
    ExecuteCommand(SettingsOkCmd);
    EXPECT_TRUE(host->Questions.empty());
    EXPECT_EQ(ActiveWindow, MainBar);
    EXPECT_EQ(Position.Bused, 2);

    ExecuteCommand(GameCmd);
    ExecuteCommand(CycleXCmd);   // X becomes "AI easy", O "Human"
    host->YesNoAnswers = {MessageAnswer::No};
    const int presents = host->PresentCount;
    ExecuteCommand(SettingsOkCmd);
    EXPECT_EQ(host->Questions, std::vector<std::string>{"Start new game?"});
    EXPECT_EQ(ActiveWindow, SettingsWindow);
    EXPECT_EQ(host->PresentCount, presents);   // No: not even a redraw
    EXPECT_EQ(Position.Bused, 2);
    EXPECT_EQ(MoveList.KrestPlayer, AIEasy);

    host->YesNoAnswers = {MessageAnswer::Yes};
    ExecuteCommand(SettingsOkCmd);
    EXPECT_EQ(ActiveWindow, MainBar);
    // The new game starts with the computer's X in the middle.
    EXPECT_EQ(Position.Bused, 1);
    EXPECT_EQ(Position.Field(8, 8), -1);
    EXPECT_FALSE(XToMove);
    EXPECT_EQ(GamePhase, PhaseHumanMove);
}

// Either side's new type alone is a change worth asking about.
TEST_F(Commands, SettingsOkAsksWhenEitherPlayerAloneChanged) {
    struct Case {
        const char* name;
        int cycle;
        std::int32_t x, o;
    } cases[] = {{"X", CycleXCmd, AIEasy, Human}, {"O", CycleOCmd, Human, AIStrong}};
    for (const Case& c : cases) {
        MoveList.KrestPlayer = Human, MoveList.NolPlayer = AIMedium;
        host->Questions.clear();
        ExecuteCommand(GameCmd);
        ExecuteCommand(c.cycle);
        ASSERT_EQ(MoveList.KrestPlayer, c.x) << c.name;
        ASSERT_EQ(MoveList.NolPlayer, c.o) << c.name;
        host->YesNoAnswers = {MessageAnswer::No};
        ExecuteCommand(SettingsOkCmd);
        EXPECT_EQ(host->Questions, std::vector<std::string>{"Start new game?"}) << c.name;
        EXPECT_EQ(ActiveWindow, SettingsWindow) << c.name;
        ExecuteCommand(SettingsCancelCmd);
    }
}

TEST_F(Commands, EachPopUpOpensAndClosesBackToTheSameState) {
    struct Case {
        int open, close, window;
    } cases[] = {{SoundCmd, SoundOkCmd, SoundWindow}, {GameCmd, SettingsOkCmd, SettingsWindow}, {InfoCmd, InfoOkCmd, InfoWindow}};
    for (std::int32_t phase : {PhaseHumanMove, PhaseGameOver})
        for (const Case& c : cases) {
            GamePhase = phase;
            DrawScene(Position);
            PresentScene();
            Surface before(WindowWidth, WindowHeight);
            BltFast(before, 0, 0, BackSurface(), Rect{0, 0, WindowWidth, WindowHeight}, false);
            std::vector<std::int32_t> phases;
            host->OnPresent = [&] { phases.push_back(GamePhase); };
            ExecuteCommand(c.open);
            EXPECT_EQ(ActiveWindow, c.window);
            EXPECT_EQ(GamePhase, phase);
            ExecuteCommand(c.close);
            host->OnPresent = nullptr;
            EXPECT_EQ(ActiveWindow, MainBar);
            EXPECT_EQ(GamePhase, phase);
            // 24 shutter frames each way, phase 3 throughout, then the composed frame.
            ASSERT_EQ(phases.size(), 50u);
            for (size_t i : {0u, 23u, 25u, 48u}) EXPECT_EQ(phases[i], PhaseAnimation) << i;
            EXPECT_EQ(phases[24], phase);
            EXPECT_EQ(phases[49], phase);
            int changed = 0;
            for (int y = 35; y < 410; ++y)
                for (int x = 35; x < 410; ++x) changed += before.GetPixel(x, y) != BackSurface().GetPixel(x, y);
            EXPECT_EQ(changed, 0) << c.window;
        }
}

TEST_F(Commands, SoundCancelRestoresTheSoundSettings) {
    MusicFile = "/music/a.mid";
    ExecuteCommand(SoundCmd);
    ExecuteCommand(EffectsCmd);
    EXPECT_TRUE(SoundEnabled);
    EXPECT_EQ(Controls[SoundWindow][5].Caption, "Disable");
    ExecuteCommand(MusicCmd);   // no player in the tests, so the file cannot play
    EXPECT_TRUE(MusicEnabled);
    EXPECT_EQ(MusicFileStatus, "Invalid file");
    host->DialogAnswers = {std::string("/other/b.mid")};
    ExecuteCommand(MidiCmd);
    EXPECT_EQ(MusicFile, "/other/b.mid");
    ExecuteCommand(SoundCancelCmd);
    EXPECT_EQ(ActiveWindow, MainBar);
    EXPECT_FALSE(SoundEnabled);
    EXPECT_FALSE(MusicEnabled);
    EXPECT_EQ(MusicFile, "/music/a.mid");
    EXPECT_EQ(MusicFileStatus, "");
}

TEST_F(Commands, TheMidiDialogStartsAtTheMusicFile) {
    struct Case {
        std::string file, folder, name;
    } cases[] = {{"/music/old/song.mid", "/music/old", "song.mid"}, {"", DialogFolder(), ""}, {"song.mid", DialogFolder(), ""}};
    for (const Case& c : cases) {
        MusicFile = c.file;
        host->Dialogs.clear();
        ExecuteCommand(MidiCmd);   // cancelled
        ASSERT_EQ(host->Dialogs.size(), 1u);
        const FileDialogRequest& r = host->Dialogs[0];
        EXPECT_FALSE(r.Save);
        EXPECT_EQ(r.Title, "Open MIDI-file");
        EXPECT_EQ(r.Filter, "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*");
        EXPECT_EQ(r.InitialFolder, c.folder) << c.file;
        EXPECT_EQ(r.FileName, c.name) << c.file;
        EXPECT_EQ(MusicFile, c.file);   // a cancelled dialog changes nothing
    }
}

TEST_F(Commands, PagesSetTheirOffsets) {
    InfoScroll = 77;
    const std::pair<int, int> pages[] = {{OptionsCmd, 630}, {AboutCmd, 990}, {RulesCmd, 0}};
    for (auto [command, offset] : pages) {
        ExecuteCommand(command);
        EXPECT_EQ(InfoScroll, offset);
    }
}

TEST_F(Commands, QuitSavesTheSettingsAndDrawsNoMore) {
    const int presents = host->PresentCount;
    ExecuteCommand(QuitCmd);
    EXPECT_TRUE(host->QuitCalled);
    EXPECT_FALSE(AppActive);
    EXPECT_TRUE(std::filesystem::exists(OptionsPath()));
    EXPECT_EQ(host->PresentCount, presents);
}

TEST_F(Commands, MinimizeChangesOnlyTheWindowState) {
    Click(CellPoint(8, 8));
    ExecuteCommand(MinimizeCmd);
    EXPECT_TRUE(host->Minimized);
    EXPECT_EQ(Position.Bused, 2);
    EXPECT_EQ(ActiveWindow, MainBar);
}

TEST_F(Commands, TakeBackAndNewGame) {
    Click(CellPoint(8, 8));
    Click(CellPoint(1, 1));
    ASSERT_EQ(Position.Bused, 4);
    ExecuteCommand(TakeBackCmd);
    EXPECT_EQ(Position.Bused, 2);   // the answer and the human move before it
    EXPECT_EQ(Position.Field(8, 8), -1);
    ExecuteCommand(NewGameCmd);
    EXPECT_EQ(Position.Bused, 0);
    EXPECT_EQ(MoveList.NolPlayer, AIMedium);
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
