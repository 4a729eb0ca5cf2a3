#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "audio/sound.h"
#include "disk_audio.h"
#include "support/boards.h"

using namespace audio_test;

namespace {

constexpr int EffectFrames = Rate / 10;   // 100 ms
constexpr std::array<const char*, SoundEffectCount> Files = {
    "X.wav", "O.wav", "humanwin.wav", "humanlost.wav", "click.wav", "appear.wav", "disappear.wav",
};

// Effect e counts up from 1000 * e, so the output tells which one sounded and from where.
int FirstSample(SoundEffect e) { return 1000 * e; }

std::string EffectsFolder(const std::string& name, const std::string& missing = "") {
    const std::string folder = NewFolder(name);
    for (int e = SoundX; e <= SoundDisappear; ++e)
        if (Files[e - 1] != missing)
            WriteBytes(folder + "/" + Files[e - 1], RampWav(FirstSample(SoundEffect(e)), EffectFrames));
    return folder;
}

class SoundOnDisk : public testing::Test {
protected:
    void SetUp() override {
        Output = NewFolder("sound") + "/out.raw";
        UseDriver("disk", Output);
        Host = &InstallHeadlessHost();
        InitSoundFrom(EffectsFolder("effects"));
        ASSERT_FALSE(SoundUnavailable);
        SoundEnabled = true;
    }
    void TearDown() override { UseDriver("", ""); }

    // What was rendered from now until the effects have finished and a little silence follows.
    std::vector<int> RenderAfter(const std::function<void()>& act) {
        const std::int64_t from = RenderedFrames(Output);
        act();
        EXPECT_TRUE(WaitRendered(Output, EffectFrames * 3 + 4096));
        return LeftSamples(Output, from);
    }

    std::string Output;
    HeadlessHost* Host = nullptr;
};

std::vector<int> NonSilent(const std::vector<int>& samples) {
    std::vector<int> out;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(out), [](int s) { return s != 0; });
    return out;
}

struct PlayCase {
    void (*Play)();
    SoundEffect Effect;
};
constexpr PlayCase PlayCases[] = {
    {PlaySoundX, SoundX},           {PlaySoundO, SoundO},         {PlaySoundHumanWin, SoundHumanWin},
    {PlaySoundHumanLost, SoundHumanLost}, {PlaySoundClick, SoundClick}, {PlaySoundAppear, SoundAppear},
    {PlaySoundDisappear, SoundDisappear},
};

TEST_F(SoundOnDisk, EachEffectRendersItsOwnFileWhole) {
    for (const PlayCase& c : PlayCases) {
        const std::vector<int> heard = NonSilent(RenderAfter(c.Play));
        ASSERT_EQ(heard.size(), static_cast<size_t>(EffectFrames)) << "effect " << c.Effect;
        for (int i = 0; i < EffectFrames; ++i) ASSERT_EQ(heard[i], FirstSample(c.Effect) + i) << "effect " << c.Effect;
        EXPECT_EQ(LastSoundPlayed(), c.Effect);
    }
}

TEST_F(SoundOnDisk, PlayingAgainRestartsInsteadOfOverlapping) {
    const std::vector<int> heard = NonSilent(RenderAfter([&] {
        PlaySoundClick();
        // Play again once the first has started sounding but long before it ends.
        WaitRendered(Output, EffectFrames, [&] { return !NonSilent(LeftSamples(Output)).empty(); });
        PlaySoundClick();
    }));
    const int first = FirstSample(SoundClick);
    int restarts = 0;
    for (size_t i = 1; i < heard.size(); ++i) restarts += heard[i] == first;
    EXPECT_EQ(heard.front(), first);
    EXPECT_EQ(restarts, 1);
    EXPECT_GT(heard.size(), static_cast<size_t>(EffectFrames));
    EXPECT_LT(heard.size(), static_cast<size_t>(2 * EffectFrames));
    EXPECT_EQ(*std::max_element(heard.begin(), heard.end()), first + EffectFrames - 1);
}

TEST_F(SoundOnDisk, SwitchedOffPlaysNothing) {
    PlaySoundAppear();
    WaitRendered(Output, EffectFrames * 2);
    SoundEnabled = false;
    const std::vector<int> heard = RenderAfter([] {
        for (const PlayCase& c : PlayCases) c.Play();
        PlayGameEndSound(c_Position{}, WinningLine{}, c_MoveList{});
    });
    EXPECT_TRUE(NonSilent(heard).empty());
    EXPECT_EQ(LastSoundPlayed(), SoundAppear);
}

TEST_F(SoundOnDisk, MissingEffectIsReportedOnceAndSilencesAll) {
    InitSoundFrom(EffectsFolder("incomplete", "humanlost.wav"));
    ASSERT_EQ(Host->Messages.size(), 1u);
    EXPECT_EQ(Host->Messages[0],
              "Unable to create Direct Sound object.\r\n"
              "Check to ensure that a sound card is installed and working properly.");
    EXPECT_TRUE(SoundUnavailable);
    const std::vector<int> heard = RenderAfter([] {
        PlaySoundX();
        PlaySoundHumanWin();
    });
    EXPECT_TRUE(NonSilent(heard).empty());
}

TEST_F(SoundOnDisk, TheGamesOwnEffectsLoadAndSound) {
    InitSoundFrom(TUMIK_SOURCE_DIR "/src/assets/sounds");
    ASSERT_FALSE(SoundUnavailable);
    EXPECT_TRUE(Host->Messages.empty());
    EXPECT_FALSE(NonSilent(RenderAfter(PlaySoundClick)).empty());
}

TEST(SoundFolder, PrefersTheProgramsFolderThenTheInstalledDataFolder) {
    struct Case {
        const char* Name;
        bool Beside, Installed;
        bool ExpectInstalled;
    };
    const Case cases[] = {
        {"build tree", true, false, false},
        {"build tree with an installed copy too", true, true, false},
        {"installed", false, true, true},
        {"nowhere: the program's folder, so loading reports it", false, false, false},
    };
    for (const Case& c : cases) {
        const std::filesystem::path root = NewFolder("layout");
        const std::filesystem::path program = root / "prefix/lib/arch/tumik";
        const std::filesystem::path installed = (program / InstalledSoundsFromProgram).lexically_normal();
        ASSERT_EQ(installed.string().rfind(root.string(), 0), 0u) << installed << " leaves the test's folder";
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(installed);
        if (c.Beside) WriteBytes(program / "X.wav", RampWav(1, 10));
        if (c.Installed) WriteBytes(installed / "X.wav", RampWav(1, 10));
        EXPECT_EQ(std::filesystem::path(SoundFolder(program.string())), c.ExpectInstalled ? installed : program) << c.Name;
    }
}

TEST(SoundWithoutDevice, IsReportedOnceAndTheGameRunsSilently) {
    UseDriver("no-such-driver", "");
    HeadlessHost& host = InstallHeadlessHost();
    InitMusic();
    InitSoundFrom(EffectsFolder("effects"));
    EXPECT_EQ(host.Messages.size(), 1u);
    EXPECT_TRUE(SoundUnavailable);
    SoundEnabled = true;
    PlaySoundClick();
    EXPECT_NE(LastSoundPlayed(), SoundClick);
    const std::string midi = NewFolder("midi") + "/tune.mid";
    WriteBytes(midi, TinyMidi());
    EXPECT_FALSE(PlayMusicFile(midi));
    StopMusic();
    UseDriver("", "");
}

// Who owns the cell the end of the game was found from decides between the two sounds.
struct EndCase {
    const char* Name;
    PlayerType XPlayer, OPlayer;
    int Winner;   // -1 X has five, +1 O has five, 0 the drawn full board
    SoundEffect Expected;
};
constexpr EndCase EndCases[] = {
    {"human X beats the computer", Human, AIMedium, -1, SoundHumanWin},
    {"computer O beats the human", Human, AIStrong, 1, SoundHumanLost},
    {"computer X beats the human", AIEasy, Human, -1, SoundHumanLost},
    {"human O beats the computer", AIEasy, Human, 1, SoundHumanWin},
    {"X wins between humans", Human, Human, -1, SoundHumanWin},
    {"O wins between humans", Human, Human, 1, SoundHumanWin},
    {"draw, computer O holds the corner", Human, AIMedium, 0, SoundHumanLost},
    {"draw, human O holds the corner", AIMedium, Human, 0, SoundHumanWin},
};

TEST_F(SoundOnDisk, GameEndSoundFollowsTheWinnersPlayer) {
    for (const EndCase& c : EndCases) {
        c_Position position;
        c_MoveList players;
        if (c.Winner == 0) {
            for (const c_Turn& t : boards::DrawGameMoves()) position.MakeFrom(position, t);
            ASSERT_EQ(position.CheckEnd().code, EndCode::Draw) << c.Name;
            ASSERT_EQ(position.Field({15, 15}), 1) << c.Name;   // the corner is O's
        } else {
            boards::Place(position, {{{4, 3}, 1, 1, 5, c.Winner}});
            ASSERT_TRUE(position.CheckEnd().Five()) << c.Name;
        }
        players.XPlayer = c.XPlayer;
        players.OPlayer = c.OPlayer;
        PlaySoundClick();
        PlayGameEndSound(position, position.CheckEnd().line, players);
        EXPECT_EQ(LastSoundPlayed(), c.Expected) << c.Name;
    }
}

}  // namespace
