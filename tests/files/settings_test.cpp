// The settings file read into and written from plain values; applying them is the caller's.
#include "files/settings.h"
#include "scratch_folder.h"
#include "support/text_files.h"

namespace tumik {

namespace {

using SettingsFile = ScratchFolderTest;

const Settings Current{true, true, "/music/now.mid", AIStrong, Human};

void ExpectSame(const Settings& a, const Settings& b, const std::string& what) {
    EXPECT_EQ(a.soundEnabled, b.soundEnabled) << what;
    EXPECT_EQ(a.musicEnabled, b.musicEnabled) << what;
    EXPECT_EQ(a.musicFile, b.musicFile) << what;
    EXPECT_EQ(a.xPlayer, b.xPlayer) << what;
    EXPECT_EQ(a.oPlayer, b.oPlayer) << what;
}

TEST_F(SettingsFile, LinesOverrideTheCurrentValuesUpToTheFirstBadOne) {
    const struct {
        const char* name;
        std::string text;
        Settings expected;
        bool complete;
    } cases[] = {
        {"no file", "", Current, false},
        {"whole", Lines({"Sound enabled = No", "Music enabled = No", "Music file = a.mid ", "First player = AI easy", "Second player = Human"}),
         {false, false, folder + "/a.mid", AIEasy, Human}, true},
        {"cut after two lines", Lines({"Sound enabled = No", "Music enabled = No"}),
         {false, false, Current.musicFile, AIStrong, Human}, false},
        {"bad second player", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = /m/b.mid ", "First player = Human", "Second player = Computer"}),
         {false, true, "/m/b.mid", Human, Human}, false},
        // Two computer players are read as they stand: keeping one side human is the game's.
        {"two computer players", Lines({"Sound enabled = No", "Music enabled = No", "Music file =  ", "First player = AI easy", "Second player = AI strong"}),
         {false, false, "", AIEasy, AIStrong}, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(PathOf("options.ttt"));
        if (!c.text.empty()) Put(PathOf("options.ttt"), c.text);
        const SettingsRead read = ReadSettings(folder, Current);
        ExpectSame(read.values, c.expected, c.name);
        EXPECT_EQ(read.complete, c.complete) << c.name;
    }
}

TEST_F(SettingsFile, WritesTheFiveLinesWithTheMusicByNameBesideTheProgram) {
    ASSERT_TRUE(WriteSettings(folder, Settings{true, false, folder + "/tune.mid", AIMedium, Human}));
    EXPECT_EQ(FileText(SettingsPath(folder)),
              Lines({"Sound enabled = Yes", "Music enabled = No", "Music file = tune.mid ", "First player = AI medium",
                     "Second player = Human"}));
    const Settings elsewhere{false, true, "/music/tune.mid", Human, AIEasy};
    ASSERT_TRUE(WriteSettings(folder, elsewhere));
    ExpectSame(ReadSettings(folder, Settings{}).values, elsewhere, "read back");
}

}  // namespace

}  // namespace tumik
