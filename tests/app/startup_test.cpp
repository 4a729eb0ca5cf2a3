// The start-up of the main window, painting, and leaving through the desktop's close.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ui/ui_fixture.h"

namespace {

// Notes the clock when the splash and the main window appear.
class StartupHost : public ProbeHost {
public:
    std::uint32_t SplashAt = 0, MainAt = 0;
    void ShowSplash(const Surface& picture) override {
        ProbeHost::ShowSplash(picture);
        SplashAt = Now;
        SplashSize = Point{picture.Width(), picture.Height()};
    }
    void ShowMain() override {
        ProbeHost::ShowMain();
        MainAt = Now;
    }
    Point SplashSize;
};

class Startup : public UiTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        UiTest::SetUp();
        auto owned = std::make_unique<StartupHost>();
        startup = owned.get();
        SetHost(std::move(owned));
        startup->TickStep = 7;
        app.Active = false;
    }
    void WriteOptions(const std::string& first, const std::string& second) {
        std::ofstream(folder / "options.ttt", std::ios::binary)
            << "Sound enabled = No\r\nMusic enabled = No\r\nMusic file =  \r\nFirst player = " << first
            << "\r\nSecond player = " << second << "\r\n";
    }
    std::string Options() const {
        std::ifstream in(folder / "options.ttt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    StartupHost* startup = nullptr;
};

TEST_F(Startup, WithoutSettingsAHumanXIsToMoveOnAnEmptyBoard) {
    Form_Load(app);
    EXPECT_TRUE(app.Active);
    EXPECT_TRUE(startup->MainShown);
    EXPECT_FALSE(startup->SplashShown);
    EXPECT_EQ(startup->SplashSize.x, 303);
    EXPECT_EQ(startup->SplashSize.y, 224);
    EXPECT_GE(startup->MainAt - startup->SplashAt, 300u);
    EXPECT_EQ(game.MoveList.XPlayer, Human);
    EXPECT_EQ(game.MoveList.OPlayer, AIMedium);
    EXPECT_EQ(game.Position.MarkCount, 0);
    EXPECT_TRUE(game.XToMove);
    EXPECT_EQ(game.Phase, PhaseHumanMove);
    EXPECT_GT(startup->PresentCount, 0);
    EXPECT_TRUE(startup->DragCursorLoaded);
}

TEST_F(Startup, AComputerXFromTheSettingsOpensInTheCentre) {
    WriteOptions("AI strong", "Human");
    Form_Load(app);
    EXPECT_EQ(game.Position.MarkCount, 1);
    EXPECT_EQ(game.Position.Field(8, 8), -1);
    EXPECT_FALSE(game.XToMove);
    EXPECT_EQ(game.Phase, PhaseHumanMove);
    EXPECT_EQ(game.MoveList.Moves[0].XHalf.x, 8);
}

TEST_F(Startup, PaintDrawsOnlyOnceTheStartUpIsDone) {
    Form_Paint(app);
    EXPECT_EQ(startup->PresentCount, 0);
    Form_Load(app);
    const int presents = startup->PresentCount;
    startup->Handlers().Paint();
    EXPECT_EQ(startup->PresentCount, presents + 1);
}

TEST_F(Startup, ClosingWithTheSettingsWindowOpenKeepsTheConfirmedPlayers) {
    Form_Load(app);
    ExecuteCommand(session, CommandCode::GameSettings);
    ExecuteCommand(session, CommandCode::CycleX);   // X: Human -> AI easy, O becomes human
    ASSERT_EQ(game.MoveList.XPlayer, AIEasy);
    startup->Handlers().Close();
    EXPECT_TRUE(startup->QuitCalled);
    EXPECT_FALSE(app.Active);
    EXPECT_NE(Options().find("First player = Human\r\nSecond player = AI medium\r\n"), std::string::npos) << Options();
}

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
        else if (app.Active && game.Phase == c.closeInPhase) {
            closed = true;
            startup->Handlers().Close();
        }
    };
    Form_Load(app);
    if (c.act == AfterStartUp::PressTheCentre) Form_MouseDown(session, CellPoint(8, 8));
    if (c.act == AfterStartUp::OpenTheSoundWindow) ExecuteCommand(session, CommandCode::SoundOptions);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(startup->QuitCalled);
    EXPECT_EQ(presentsAfter, 0);
    EXPECT_EQ(pumpsAfter, 0);
    EXPECT_EQ(game.Position.MarkCount, c.marksLeft);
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
