// The start-up of the main window, painting, and leaving through the desktop's close.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ui_fixture.h"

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
        AppActive = false;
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
    Form_Load();
    EXPECT_TRUE(AppActive);
    EXPECT_TRUE(startup->MainShown);
    EXPECT_FALSE(startup->SplashShown);
    EXPECT_EQ(startup->SplashSize.x, 303);
    EXPECT_EQ(startup->SplashSize.y, 224);
    EXPECT_GE(startup->MainAt - startup->SplashAt, 300u);
    EXPECT_EQ(MoveList.KrestPlayer, Human);
    EXPECT_EQ(MoveList.NolPlayer, AIMedium);
    EXPECT_EQ(Position.Bused, 0);
    EXPECT_TRUE(XToMove);
    EXPECT_EQ(GamePhase, PhaseHumanMove);
    EXPECT_GT(startup->PresentCount, 0);
    EXPECT_TRUE(startup->DragCursorLoaded);
}

TEST_F(Startup, AComputerXFromTheSettingsOpensInTheCentre) {
    WriteOptions("AI strong", "Human");
    Form_Load();
    EXPECT_EQ(Position.Bused, 1);
    EXPECT_EQ(Position.Field(8, 8), -1);
    EXPECT_FALSE(XToMove);
    EXPECT_EQ(GamePhase, PhaseHumanMove);
    EXPECT_EQ(MoveList.Moves[0].xKrest, 8);
}

TEST_F(Startup, PaintDrawsOnlyOnceTheStartUpIsDone) {
    Form_Paint();
    EXPECT_EQ(startup->PresentCount, 0);
    Form_Load();
    const int presents = startup->PresentCount;
    startup->Handlers().Paint();
    EXPECT_EQ(startup->PresentCount, presents + 1);
}

TEST_F(Startup, ClosingWithTheSettingsWindowOpenKeepsTheConfirmedPlayers) {
    Form_Load();
    ExecuteCommand(CommandCode::GameSettings);
    ExecuteCommand(CommandCode::CycleX);   // X: Human -> AI easy, O becomes human
    ASSERT_EQ(MoveList.KrestPlayer, AIEasy);
    startup->Handlers().Close();
    EXPECT_TRUE(startup->QuitCalled);
    EXPECT_FALSE(AppActive);
    EXPECT_NE(Options().find("First player = Human\r\nSecond player = AI medium\r\n"), std::string::npos) << Options();
}

}  // namespace
