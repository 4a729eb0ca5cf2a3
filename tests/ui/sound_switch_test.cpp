// The sound options' effects switch, on the real effects rendered by SDL's disk driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/disk_audio.h"
#include "app/window.h"
#include "platform/headless_host.h"
#include "ui/audio.h"

namespace tumik {

using namespace audio_test;

namespace {

constexpr SoundEffect AllEffects[] = {SoundX,     SoundO,      SoundHumanWin, SoundHumanLost,
                                      SoundClick, SoundAppear, SoundDisappear};

bool Silent(const std::vector<int>& samples) {
    return std::all_of(samples.begin(), samples.end(), [](int s) { return s == 0; });
}

TEST(EffectsSwitch, SwitchedOffPlaysNothing) {
    const std::string output = NewFolder("switch") + "/out.raw";
    App app(std::make_unique<HeadlessHost>());
    AudioDevice& device = app.audio.device;
    const ScopedAudioDriver driver(device, "disk", output);
    SoundEffects& effects = app.audio.effects;
    ASSERT_TRUE(effects.LoadFrom(TUMIK_SOURCE_DIR "/src/assets/sounds", device));
    ASSERT_FALSE(effects.Unavailable());
    Presentation& presentation = *app.presentation;
    FrontState& front = app.front;
    front.sound.soundEnabled = true;
    PlayEffect(front, effects, SoundAppear);
    EXPECT_EQ(effects.LastPlayed(), SoundAppear);
    WaitRendered(output, Rate);   // the appear sound is over

    front.sound.soundEnabled = false;
    const std::int64_t from = RenderedFrames(output);
    for (const SoundEffect effect : AllEffects) PlayEffect(app.View(), effect);
    presentation.PlaySoundX();
    presentation.PlaySoundO();
    presentation.PlayGameEndSound();
    EXPECT_TRUE(WaitRendered(output, Rate / 2));
    EXPECT_TRUE(Silent(LeftSamples(output, from)));
    EXPECT_EQ(effects.LastPlayed(), SoundAppear);

    front.sound.soundEnabled = true;
    presentation.PlayGameEndSound();
    EXPECT_EQ(effects.LastPlayed(), SoundHumanWin);   // no game ended: no side's mark

    effects.Release();
}

}  // namespace

}  // namespace tumik
