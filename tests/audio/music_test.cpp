/*
 * Plays a 0.3 s MIDI tune through SDL_mixer on the disk driver and judges the player by the
 * samples that land in the output file. A test notes how many frames are rendered so far, calls
 * Play, waits for more frames, then looks for note starts or silence from the noted frame on.
 * Rendered frames serve as the clock, so the expected counts rest on the audio produced and not on
 * wall time.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "audio/music.h"
#include "disk_audio.h"

namespace tumik {

using namespace audio_test;

namespace {

constexpr int Window = Rate / 100;   // 10 ms
// One pass of TinyMidi: 288 ticks at 480 a beat and 0.5 s a beat make 0.3 s, or 13230 frames.
constexpr int NoteFrames = Rate * 3 / 10;

// Frames at which a note starts: the first loud 10 ms window after a quiet one.
std::vector<std::int64_t> Onsets(const std::vector<int>& samples) {
    std::vector<std::int64_t> onsets;
    bool loud = false;
    for (size_t at = 0; at + Window <= samples.size(); at += Window) {
        int peak = 0;
        for (size_t i = at; i < at + Window; ++i) peak = std::max(peak, std::abs(samples[i]));
        if (!loud && peak > 3000) onsets.push_back(static_cast<std::int64_t>(at));
        // A peak from 1500 to 3000 leaves the state as it was, so a note that decays to 2000 and
        // wavers back to 3100 is not counted twice.
        if (peak > 3000 || peak < 1500) loud = peak > 3000;
    }
    return onsets;
}

std::string Rmid(const std::string& midi) {
    return "RIFF" + Le(4 + 8 + midi.size(), 4) + "RMID" + "data" + Le(midi.size(), 4) + midi;
}

// The member order matters: the driver needs Output and the device, and it must be in place before
// SetUp hands the device to the player. TearDown releases the player before the driver's
// destructor closes the device.
class MusicOnDisk : public testing::Test {
protected:
    void SetUp() override {
        player.Init(device);
        tune = Folder + "/tune.mid";
        WriteBytes(tune, TinyMidi());
    }
    void TearDown() override {
        player.Release();
    }

    std::vector<std::int64_t> OnsetsSince(std::int64_t from) { return Onsets(LeftSamples(Output, from)); }

    std::string Folder = NewFolder("music"), Output = Folder + "/out.raw", tune;
    AudioDevice device;
    ScopedAudioDriver driver{device, "disk", Output};
    Music player;
};

TEST_F(MusicOnDisk, EveryPlayStartsOverAndRepeatsTenTimes) {
    const std::int64_t start = RenderedFrames(Output);
    ASSERT_TRUE(player.Play(tune));
    EXPECT_EQ(Mix_VolumeMusic(-1), 40);   // 10 dB down
    ASSERT_TRUE(WaitRendered(Output, NoteFrames * 5, [&] { return OnsetsSince(start).size() >= 2; }));
    const size_t before = OnsetsSince(start).size();
    const std::int64_t again = RenderedFrames(Output);
    ASSERT_TRUE(player.Play(tune));
    // Eleven notes, the first pass and its ten repeats, take 11 lengths; waiting for 13 leaves
    // room for a twelfth to show up.
    ASSERT_TRUE(WaitRendered(Output, NoteFrames * 13));
    EXPECT_EQ(OnsetsSince(start).size(), before + 11);
    EXPECT_EQ(OnsetsSince(again).size(), 11u);
}

TEST_F(MusicOnDisk, FileThatIsNotMidiFailsAndStopsTheOldMusic) {
    const std::string text = Folder + "/text.mid";
    WriteBytes(text, "certainly not a tune\n");
    const std::int64_t start = RenderedFrames(Output);
    ASSERT_TRUE(player.Play(tune));
    ASSERT_TRUE(WaitRendered(Output, NoteFrames * 5, [&] { return !OnsetsSince(start).empty(); }));
    EXPECT_FALSE(player.Play(text));
    // Skip what was mixed before the call but not yet written out.
    const std::int64_t quiet = RenderedFrames(Output) + 4096;
    ASSERT_TRUE(WaitRendered(Output, 4096 + NoteFrames * 2));
    const std::vector<int> after = LeftSamples(Output, quiet);
    ASSERT_GE(after.size(), static_cast<size_t>(NoteFrames));
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), static_cast<long>(after.size()));
}

TEST_F(MusicOnDisk, OnlyMidiDataIsAccepted) {
    const std::string midi = TinyMidi();
    // TinyMidi is 38 bytes and its RMID wrapping 58, so the cut at 40 leaves 20 bytes of MIDI
    // under headers that still promise 38.
    const struct {
        const char* name;
        std::string bytes;
        bool plays;
    } cases[] = {
        {"plain.midi", midi, true},
        {"wrapped.rmi", Rmid(midi), true},
        {"empty.mid", "", false},
        {"wave.rmi", "RIFF" + Le(4, 4) + "WAVE", false},
        {"cut.rmi", Rmid(midi).substr(0, 40), false},
        {"text-inside.rmi", Rmid("not a tune"), false},
    };
    player.Stop();   // before anything ever played: nothing happens
    for (const auto& c : cases) {
        const std::string path = Folder + "/" + c.name;
        WriteBytes(path, c.bytes);
        EXPECT_EQ(player.Play(path), c.plays) << c.name;
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.plays) << c.name;
    }
    EXPECT_FALSE(player.Play(Folder + "/missing.mid"));
}

}  // namespace

}  // namespace tumik
