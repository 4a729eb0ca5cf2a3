// Loading the sound effects at start-up: the failure the audio folder returns is told here.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/disk_audio.h"
#include "platform/headless_host.h"
#include "ui/audio.h"

namespace tumik {

using namespace audio_test;

namespace {

TEST(SoundLoad, AFailedLoadIsToldOnceWithTheSoundCardMessage) {
    const std::string output = NewFolder("load") + "/out.raw";
    AudioDevice device;
    const ScopedAudioDriver driver(device, "disk", output);
    HeadlessHost host;
    const std::string incomplete = NewFolder("incomplete");
    std::filesystem::copy(TUMIK_SOURCE_DIR "/src/assets/sounds", incomplete);
    std::filesystem::remove(incomplete + "/click.wav");
    const struct {
        const char* name;
        std::string folder;
        bool told;
    } cases[] = {
        {"the game's own sounds", TUMIK_SOURCE_DIR "/src/assets/sounds", false},
        {"one sound missing", incomplete, true},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        host.messageIcons.clear();
        SoundEffects effects;
        LoadSoundEffects(effects, device, c.folder, host);
        EXPECT_EQ(effects.Unavailable(), c.told) << c.name;
        if (!c.told) {
            EXPECT_TRUE(host.messages.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(host.messages.size(), 1u) << c.name;
        EXPECT_EQ(host.messages[0],
                  "Unable to create Direct Sound object.\r\n"
                  "Check to ensure that a sound card is installed and working properly.");
        EXPECT_EQ(host.messageIcons[0], MessageIcon::Warning);
    }
}

}  // namespace

}  // namespace tumik
