/*
 * Loads sound effects made of counting samples, plays them on SDL's disk driver and reads back
 * from the output file which effect sounded, from where and how often. The fixture loads a full
 * set of these ramps, RenderAfter brackets an action with the output's frame count, and NonSilent
 * strips the silence around what was heard. Failed loads and a missing device must leave the
 * effects silent. The end-of-game test needs no output and compares only the last effect played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "audio/sound.h"
#include "disk_audio.h"
#include "model/movelist.h"
#include "support/boards.h"

namespace tumik {

using namespace audio_test;

namespace {

constexpr int EffectFrames = Rate / 10;   // 100 ms
// Effect e has its file at index e - 1, so the order here must follow the enum's.
constexpr std::array<const char*, SoundEffectCount> Files = {
    "X.wav", "O.wav", "humanwin.wav", "humanlost.wav", "click.wav", "appear.wav", "disappear.wav",
};

// Effect e counts up from 1000 * e, so the output tells which one sounded and from where.
int FirstSample(SoundEffect e) { return 1000 * e; }

std::string EffectsFolder(const std::string& name, const std::string& missing = "") {
    const std::string folder = NewFolder(name);
    // Effect 2, for one, runs from 2000 to 6409. Ranges of neighbouring effects overlap, so it is
    // the first sample that tells them apart.
    for (int e = SoundX; e <= SoundDisappear; ++e)
        if (Files[e - 1] != missing)
            WriteBytes(folder + "/" + Files[e - 1], RampWav(FirstSample(SoundEffect(e)), EffectFrames));
    return folder;
}

// The driver is declared after the device and before the effects, so the device opens on the disk
// driver when SetUp loads. TearDown releases the effects before the driver's destructor closes the
// device and removes the folders.
class SoundOnDisk : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(effects.LoadFrom(EffectsFolder("effects"), device));
        ASSERT_FALSE(effects.Unavailable());
    }
    void TearDown() override {
        effects.Release();
    }

    // What was rendered from now until the effects have finished and a little silence follows.
    std::vector<int> RenderAfter(const std::function<void()>& act) {
        const std::int64_t from = RenderedFrames(output);
        act();
        // 3 * 4410 + 4096 = 17326 frames: room for audio already mixed but not yet written, for an
        // effect that is cut off and restarted, and for silence after it.
        EXPECT_TRUE(WaitRendered(output, EffectFrames * 3 + 4096));
        return LeftSamples(output, from);
    }

    std::string output = NewFolder("sound") + "/out.raw";
    AudioDevice device;
    ScopedAudioDriver driver{device, "disk", output};
    SoundEffects effects;
};

// Dropping zeros loses nothing of an effect, because no ramp contains a 0. It also closes any
// silent gap between two sounds, so the result says nothing about when they were heard.
std::vector<int> NonSilent(const std::vector<int>& samples) {
    std::vector<int> out;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(out), [](int s) { return s != 0; });
    return out;
}

constexpr SoundEffect AllEffects[] = {SoundX,         SoundO,      SoundHumanWin,  SoundHumanLost,
                                      SoundClick,     SoundAppear, SoundDisappear};

TEST_F(SoundOnDisk, EachEffectRendersItsOwnFileWhole) {
    for (const SoundEffect effect : AllEffects) {
        const std::vector<int> heard = NonSilent(RenderAfter([&] { effects.Play(effect); }));
        ASSERT_EQ(heard.size(), static_cast<size_t>(EffectFrames)) << "effect " << effect;
        for (int i = 0; i < EffectFrames; ++i) ASSERT_EQ(heard[i], FirstSample(effect) + i) << "effect " << effect;
        EXPECT_EQ(effects.LastPlayed(), effect);
    }
}

TEST_F(SoundOnDisk, PlayingAgainRestartsInsteadOfOverlapping) {
    const std::vector<int> heard = NonSilent(RenderAfter([&] {
        effects.Play(SoundClick);
        // Play again once the first has started sounding but long before it ends.
        WaitRendered(output, EffectFrames, [&] { return !NonSilent(LeftSamples(output)).empty(); });
        effects.Play(SoundClick);
    }));
    // The output should be the cut-off start of the first ramp and then a whole second one. A ramp
    // holds its first value once, so meeting that value again after index 0 marks a restart.
    const int first = FirstSample(SoundClick);
    int restarts = 0;
    for (size_t i = 1; i < heard.size(); ++i) restarts += heard[i] == first;
    EXPECT_EQ(heard.front(), first);
    EXPECT_EQ(restarts, 1);
    EXPECT_GT(heard.size(), static_cast<size_t>(EffectFrames));
    // Two full plays one after the other would give exactly 8820 samples, so a smaller count shows
    // the first was cut short.
    EXPECT_LT(heard.size(), static_cast<size_t>(2 * EffectFrames));
    // Overlapping plays would be added together by the mixer and push the maximum past the ramp's
    // last value.
    EXPECT_EQ(*std::max_element(heard.begin(), heard.end()), first + EffectFrames - 1);
}

// The failure is returned; telling the player is the front end's.
TEST_F(SoundOnDisk, MissingEffectFailsTheLoadAndSilencesAll) {
    // Only one file is missing, yet SoundX and SoundHumanWin, whose files are there, must stay
    // silent too. The set loaded in SetUp must not sound either.
    EXPECT_FALSE(effects.LoadFrom(EffectsFolder("incomplete", "humanlost.wav"), device));
    EXPECT_TRUE(effects.Unavailable());
    const std::vector<int> heard = RenderAfter([&] {
        effects.Play(SoundX);
        effects.Play(SoundHumanWin);
    });
    EXPECT_TRUE(NonSilent(heard).empty());
}

TEST_F(SoundOnDisk, TheGamesOwnEffectsLoadAndSound) {
    ASSERT_TRUE(effects.LoadFrom(TUMIK_SOURCE_DIR "/src/assets/sounds", device));
    ASSERT_FALSE(effects.Unavailable());
    EXPECT_FALSE(NonSilent(RenderAfter([&] { effects.Play(SoundClick); })).empty());
}

TEST(SoundWithoutDevice, FailsTheLoadAndTheGameRunsSilently) {
    AudioDevice device;
    ScopedAudioDriver driver(device, "no-such-driver");
    Music music;
    SoundEffects effects;
    music.Init(device);
    EXPECT_FALSE(effects.LoadFrom(EffectsFolder("effects"), device));
    EXPECT_TRUE(effects.Unavailable());
    effects.Play(SoundClick);
    // A play that could not sound must not be recorded as the last one.
    EXPECT_NE(effects.LastPlayed(), SoundClick);
    const std::string midi = NewFolder("midi") + "/tune.mid";
    WriteBytes(midi, TinyMidi());
    EXPECT_FALSE(music.Play(midi));
    music.Stop();
    music.Release();
    effects.Release();
}

// Who owns the cell the end of the game was found from decides between the two sounds.
struct EndCase {
    const char* name;
    PlayerType xPlayer, oPlayer;
    int winner;   // -1 X has five, +1 O has five, 0 the drawn full board
    SoundEffect expected;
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
        Position position;
        GameRecord players;
        if (c.winner == 0) {
            for (const Cell& t : boards::DrawGameMoves()) position.MakeFrom(position, t);
            ASSERT_EQ(position.CheckEnd().code, EndCode::Draw) << c.name;
            ASSERT_EQ(position.Field({15, 15}), 1) << c.name;   // the corner is O's
        } else {
            boards::Place(position, {{{4, 3}, 1, 1, 5, c.winner}});
            ASSERT_TRUE(position.CheckEnd().Five()) << c.name;
        }
        players.xPlayer = c.xPlayer;
        players.oPlayer = c.oPlayer;
        // Puts a known other effect in LastPlayed first. Neighbouring cases can expect the same
        // sound, as the second and third do, and a PlayGameEnd that did nothing would otherwise
        // pass on the previous case's result.
        effects.Play(SoundClick);
        effects.PlayGameEnd(position, position.CheckEnd().line, players);
        EXPECT_EQ(effects.LastPlayed(), c.expected) << c.name;
    }
}

}  // namespace

}  // namespace tumik
