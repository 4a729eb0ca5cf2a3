// The start-up of the main window, painting, and leaving through the desktop's close.
#include <fstream>

#include "support/scoped_env.h"
#include "support/text_files.h"
#include "ui/record_fixture.h"
#include "ui/ui_fixture.h"

namespace tumik {

namespace {

// Notes the clock when the splash and the main window appear.
class StartupHost : public ProbeHost {
public:
    std::uint32_t splashAt = 0, mainAt = 0;
    void ShowSplash(const Surface& picture) override {
        ProbeHost::ShowSplash(picture);
        splashAt = now;
        splashSize = Point{picture.Width(), picture.Height()};
    }
    void ShowMain() override {
        ProbeHost::ShowMain();
        mainAt = now;
    }
    void ShowMessage(const std::string& text, MessageIcon icon) override {
        ProbeHost::ShowMessage(text, icon);
        if (OnMessage) OnMessage();
    }
    Point splashSize;
    std::function<void()> OnMessage;
};

class Startup : public UiTestOn<StartupHost> {
protected:
    void SetUp() override {
        UiTestOn::SetUp();
        startup->tickStep = 7;
        app.active = false;
    }
    void WriteOptions(const std::string& first, const std::string& second) {
        std::ofstream(folder / "options.ttt", std::ios::binary)
            << "Sound enabled = No\r\nMusic enabled = No\r\nMusic file =  \r\nFirst player = " << first
            << "\r\nSecond player = " << second << "\r\n";
    }
    std::string Options() const { return FileText((folder / "options.ttt").string()); }
    const ScopedEnv audioDriver{"SDL_AUDIODRIVER", "dummy"};
    StartupHost* const startup = host;
};

TEST_F(Startup, WithoutSettingsAHumanXIsToMoveOnAnEmptyBoard) {
    LoadMainWindow(app);
    EXPECT_TRUE(app.active);
    EXPECT_TRUE(startup->mainShown);
    EXPECT_FALSE(startup->splashShown);
    EXPECT_EQ(startup->splashSize.x, 303);
    EXPECT_EQ(startup->splashSize.y, 224);
    EXPECT_GE(startup->mainAt - startup->splashAt, 300u);
    EXPECT_EQ(game.record.xPlayer, Human);
    EXPECT_EQ(game.record.oPlayer, AIMedium);
    EXPECT_EQ(game.position.markCount, 0);
    EXPECT_TRUE(game.panelShowsX);
    EXPECT_EQ(game.phase, PhaseHumanMove);
    EXPECT_GT(startup->presentCount, 0);
    EXPECT_TRUE(startup->dragCursorLoaded);
}

TEST_F(Startup, AComputerXFromTheSettingsOpensInTheCentre) {
    WriteOptions("AI strong", "Human");
    LoadMainWindow(app);
    EXPECT_EQ(game.position.markCount, 1);
    EXPECT_EQ(game.position.Field({8, 8}), -1);
    EXPECT_FALSE(game.panelShowsX);
    EXPECT_EQ(game.phase, PhaseHumanMove);
    ASSERT_TRUE(game.record.moves[0].xHalf);
    EXPECT_EQ(game.record.moves[0].xHalf->x, 8);
}

// The test program's folder holds no sound files, so the effects cannot load: the player is
// told once, behind the splash, before the settings file is read.
TEST_F(Startup, SoundsThatCannotLoadAreToldOnceBeforeTheSettingsAreRead) {
    WriteOptions("AI strong", "Human");
    std::vector<PlayerType> xPlayerWhenTold;
    bool splashWhenTold = false;
    startup->OnMessage = [&] {
        xPlayerWhenTold.push_back(game.record.xPlayer);
        splashWhenTold = startup->splashShown && !startup->mainShown;
    };
    LoadMainWindow(app);
    ASSERT_EQ(startup->messages, std::vector<std::string>{"Unable to create Direct Sound object.\r\n"
                                                          "Check to ensure that a sound card is installed and "
                                                          "working properly."});
    EXPECT_EQ(startup->messageIcons[0], MessageIcon::Warning);
    EXPECT_EQ(xPlayerWhenTold, std::vector<PlayerType>{Human});
    EXPECT_TRUE(splashWhenTold);
    EXPECT_EQ(game.record.xPlayer, AIStrong);
}

TEST_F(Startup, PaintDrawsOnlyOnceTheStartUpIsDone) {
    OnPaint(app);
    EXPECT_EQ(startup->presentCount, 0);
    LoadMainWindow(app);
    const int presents = startup->presentCount;
    startup->Handlers().paint();
    EXPECT_EQ(startup->presentCount, presents + 1);
}

TEST_F(Startup, ClosingWithTheSettingsWindowOpenKeepsTheConfirmedPlayers) {
    LoadMainWindow(app);
    ExecuteCommand(session, CommandCode::GameSettings);
    ExecuteCommand(session, CommandCode::CycleX);   // X: Human -> AI easy, O becomes human
    ASSERT_EQ(game.record.xPlayer, AIEasy);
    startup->Handlers().close();
    EXPECT_TRUE(startup->quitCalled);
    EXPECT_FALSE(app.active);
    EXPECT_NE(Options().find("First player = Human\r\nSecond player = AI medium\r\n"), std::string::npos) << Options();
}

// A record named on the command line opens at start-up as the open dialog opens it.
struct RecordAtStartCase {
    const char* name;
    const char* firstPlayer;
    const char* secondPlayer;
    const char* file;
    std::string text;   // nothing written when empty
    const char* message;   // nullptr when the record opens
    int marks;
};

const std::string Mlf = Lines({"Tumik game record", "", "2003", "Player 1: Human", "Player 2: Human", "   1. h8\ti9",
                               "   2. _0\t_0", "Tumik game record", "", "2003"});
const RecordAtStartCase recordAtStartCases[] = {
    {"AGameRecord", "Human", "AI medium", "two.mlf", Mlf, nullptr, 2},
    // One move: the computer's O answers at once.
    {"ATournamentGameLeavingTheComputerToMove", "Human", "AI medium", "one.psq", Lines({"Piskvorky 15x15, 11:11, 0", "8,8,0"}),
     nullptr, 2},
    {"ARefusedFileLeavesTheNewGame", "Human", "AI medium", "bad.mlf", "not a game\r\n", "Error in file header", 0},
    {"AMissingFile", "Human", "AI medium", "missing.mlf", "", "Error during opening", 0},
    {"ARefusedFileWithTheComputerAsX", "AI strong", "Human", "bad.psq", "Gomoku\r\n", "Error in file header", 1},
};

class RecordAtStart : public Startup, public ::testing::WithParamInterface<RecordAtStartCase> {};

TEST_P(RecordAtStart, OpensAsTheOpenDialogWould) {
    const RecordAtStartCase& c = GetParam();
    // With its sounds beside it, the game says nothing at start-up but what the file makes it say.
    for (const auto& wav : std::filesystem::directory_iterator(TUMIK_SOURCE_DIR "/src/assets/sounds"))
        std::filesystem::copy_file(wav.path(), folder / wav.path().filename());
    WriteOptions(c.firstPlayer, c.secondPlayer);
    const std::string path = (folder / c.file).string();
    if (!c.text.empty()) std::ofstream(path, std::ios::binary) << c.text;

    LoadMainWindow(app, path);
    const GameSnapshot atStart = GameSnapshot::Of(game);
    const std::vector<std::string> startMessages = startup->messages;
    EXPECT_EQ(startMessages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(game.position.markCount, c.marks);
    EXPECT_TRUE(startup->dialogs.empty());
    EXPECT_EQ(game.phase, PhaseHumanMove);

    // The same file chosen in the open dialog of a game just started.
    startup->messages.clear();
    LoadMainWindow(app);
    startup->dialogAnswers = {path};
    ExecuteCommand(session, CommandCode::OpenGame);
    EXPECT_EQ(startup->messages, startMessages);
    ExpectSameGame(GameSnapshot::Of(game), atStart);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordAtStart, ::testing::ValuesIn(recordAtStartCases),
                         [](const ::testing::TestParamInfo<RecordAtStartCase>& info) { return std::string(info.param.name); });

// The desktop's close arrives inside the first PumpEvents of a phase; from then on the
// search and the animations stop at their next step and nothing more is drawn.
enum class AfterStartUp { Nothing, PressTheCentre, OpenTheSoundWindow };

struct CloseCase {
    const char* name;
    const char* firstPlayer;
    const char* secondPlayer;
    std::int32_t closeInPhase;
    AfterStartUp act;
    int marksLeft;
};

class CloseDuring : public Startup, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuring, EndsAtTheNextStepAndDrawsNoMore) {
    const CloseCase& c = GetParam();
    WriteOptions(c.firstPlayer, c.secondPlayer);
    bool closed = false;
    int presentsAfter = 0, pumpsAfter = 0;
    startup->OnPresent = [&] { presentsAfter += closed; };
    startup->OnPump = [&] {
        if (closed) ++pumpsAfter;
        else if (app.active && game.phase == c.closeInPhase) {
            closed = true;
            startup->Handlers().close();
        }
    };
    LoadMainWindow(app);
    if (c.act == AfterStartUp::PressTheCentre) OnMouseDown(session, CellPoint({8, 8}));
    if (c.act == AfterStartUp::OpenTheSoundWindow) ExecuteCommand(session, CommandCode::SoundOptions);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(startup->quitCalled);
    EXPECT_EQ(presentsAfter, 0);
    EXPECT_EQ(pumpsAfter, 0);
    EXPECT_EQ(game.position.markCount, c.marksLeft);
    const std::string players =
        std::string("First player = ") + c.firstPlayer + "\r\nSecond player = " + c.secondPlayer + "\r\n";
    EXPECT_NE(Options().find(players), std::string::npos) << Options();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseDuring,
    ::testing::Values(
        CloseCase{"TheOpeningSearch", "AI medium", "Human", PhaseThinking, AfterStartUp::Nothing, 0},
        CloseCase{"TheAnswerSearch", "Human", "AI strong", PhaseThinking, AfterStartUp::PressTheCentre, 1},
        CloseCase{"APopUpWindowOpening", "Human", "AI medium", PhaseAnimation, AfterStartUp::OpenTheSoundWindow, 0}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tumik
