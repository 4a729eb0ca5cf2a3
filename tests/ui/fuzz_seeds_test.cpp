// The fuzzers' seed files stay good files of their kind, so the fuzzers start from inputs that
// the readers accept all the way through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/music.h"
#include "files/settings.h"
#include "record_fixture.h"
#include "ui/settings.h"

namespace tumik {

namespace {

// The record fixture gives a scratch folder and a presentation that notes every message.
using FuzzSeedFiles = RecordFile;

std::vector<fs::path> Seeds(const std::string& target) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TUMIK_SOURCE_DIR) / "fuzz/corpus" / target))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(FuzzSeedFiles, EveryRecordSeedLoads) {
    for (const char* target : {"record", "psq"}) {
        const auto seeds = Seeds(target);
        ASSERT_FALSE(seeds.empty()) << target;
        for (const fs::path& seed : seeds) {
            screen.calls.clear();
            EXPECT_TRUE(ReadGameRecord(flow, seed.string())) << seed;
            EXPECT_EQ(screen.Messages(), std::vector<std::string>{}) << seed;
        }
    }
}

// A settings file that the reader takes whole comes back byte for byte from the writer.
TEST_F(FuzzSeedFiles, EverySettingsSeedIsReadWhole) {
    const auto seeds = Seeds("options");
    ASSERT_FALSE(seeds.empty());
    FrontState front;
    front.programFolder = folder.string();
    const std::string path = SettingsPath(front.programFolder).value();
    Music music;   // never readied: no file plays
    for (const fs::path& seed : seeds) {
        const std::string text = FileText(seed.string());
        Put(path, text);
        ResetGame(game);
        front.sound = SoundSettings{};
        LoadSettings(front, game, music);
        fs::remove(path);
        SaveSettings(front, game);
        EXPECT_EQ(FileText(path), text) << seed;
    }
}

TEST_F(FuzzSeedFiles, EveryMidiSeedHoldsMidiData) {
    const auto seeds = Seeds("midi");
    ASSERT_FALSE(seeds.empty());
    for (const fs::path& seed : seeds) {
        const std::string bytes = FileText(seed.string());
        EXPECT_TRUE(MidiData(bytes).starts_with("MThd")) << seed;
    }
}

}  // namespace

}  // namespace tumik
