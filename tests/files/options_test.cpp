#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/music.h"
#include "audio/sound.h"
#include "files/options.h"
#include "game/game.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

// The five settings and the music status, as the reader leaves them.
struct Settings {
    bool Sound = false;
    bool Music = false;
    std::string File;   // a leading '@' stands for the program's folder
    std::int32_t X = Human;
    std::int32_t O = AIMedium;
    std::string Status;
};

class OptionsFile : public testing::Test {
protected:
    void SetUp() override {
        Folder = testing::TempDir() + "tumik-options-" + std::to_string(getpid());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        SetOptionsProgramFolder(Folder);
        Apply(Settings{});
        MusicFile.clear();
    }
    void TearDown() override {
        SetOptionsProgramFolder("");
        fs::permissions(Folder, fs::perms::owner_all);
        fs::remove_all(Folder);
    }

    static void Apply(const Settings& s) {
        SoundEnabled = s.Sound;
        MusicEnabled = s.Music;
        MusicFileStatus = s.Status;
        Game().MoveList.KrestPlayer = s.X;
        Game().MoveList.NolPlayer = s.O;
    }
    void ExpectSettings(const Settings& s, const std::string& what) {
        EXPECT_EQ(SoundEnabled, s.Sound) << what;
        EXPECT_EQ(MusicEnabled, s.Music) << what;
        EXPECT_EQ(MusicFile, s.File.starts_with('@') ? Folder + s.File.substr(1) : s.File) << what;
        EXPECT_EQ(Game().MoveList.KrestPlayer, s.X) << what;
        EXPECT_EQ(Game().MoveList.NolPlayer, s.O) << what;
        EXPECT_EQ(MusicFileStatus, s.Status) << what;
    }

    std::string Folder;
};

struct ReadCase {
    const char* Name;
    std::string Text;
    Settings Expected;
};

TEST_F(OptionsFile, ReaderAppliesGoodLinesAndStopsAtTheFirstBadOne) {
    const ReadCase cases[] = {
        {"yes", Lines({"Sound enabled = yes", "Music enabled = No", "Music file = a.mid ", "First player = Human", "Second player = AI easy"}),
         {true, false, "@/a.mid", Human, AIEasy, ""}},
        {"lone Y", Lines({"Sound enabled = Y", "Music enabled = y"}), {true, true, "", Human, AIMedium, ""}},
        {"No", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = b.mid"}), {false, true, "@/b.mid", Human, AIMedium, ""}},
        {"1", Lines({"Sound enabled = 1"}), {}},
        {"true", Lines({"Sound enabled = true"}), {}},
        {"ai strong in lower case", Lines({"Sound enabled = No", "Music enabled = No", "Music file =  ", "First player = ai strong", "Second player = HUMAN"}),
         {false, false, "@/", AIStrong, Human, ""}},
        {"Human with spaces", Lines({"Sound enabled = No", "Music enabled = No", "Music file = c.mid ", "First player =    Human   ", "Second player =  AI Strong "}),
         {false, false, "@/c.mid", Human, AIStrong, ""}},
        {"Computer stops the reading", Lines({"Sound enabled = Yes", "Music enabled = Yes", "Music file = d.mid ", "First player = Computer", "Second player = Human"}),
         {true, true, "@/d.mid", Human, AIMedium, ""}},
        {"no space after =", Lines({"Sound enabled =Yes", "Music enabled = Yes"}), {}},
        {"nothing after = ", Lines({"Sound enabled = ", "Music enabled = Yes"}), {}},
        {"full path", Lines({"Sound enabled = No", "Music enabled = No", "Music file = /music/e.mid "}), {false, false, "/music/e.mid", Human, AIMedium, ""}},
        {"two computer players", Lines({"Sound enabled = No", "Music enabled = No", "Music file = g.mid ", "First player = AI strong", "Second player = AI easy"}),
         {false, false, "@/g.mid", AIStrong, Human, ""}},
        {"computer X, second line bad", Lines({"Sound enabled = No", "Music enabled = No", "Music file = h.mid ", "First player = AI easy", "Second player = Computer"}),
         {false, false, "@/h.mid", AIEasy, Human, ""}},
        {"unplayable music", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = f.mid ", "First player = AI easy", "Second player = Human"}),
         {false, true, "@/f.mid", AIEasy, Human, "Invalid file"}},
    };
    for (const ReadCase& c : cases) {
        SetUp();
        std::ofstream(Folder + "/options.ttt", std::ios::binary) << c.Text;
        LoadOptions();
        ExpectSettings(c.Expected, c.Name);
    }
}

TEST_F(OptionsFile, NoFileKeepsEveryDefault) {
    MusicFile = "kept";
    LoadOptions();
    ExpectSettings({false, false, "kept", Human, AIMedium, ""}, "no file");
}

TEST_F(OptionsFile, WrittenFileReadsBackTheSame) {
    const struct {
        const char* Name;
        std::string MusicPath;   // a leading '@' stands for the program's folder
        const char* ThirdLine;
    } cases[] = {
        {"music beside the program", "@/tune.mid", "Music file = tune.mid "},
        {"music elsewhere", "/home/music/tune.mid", "Music file = /home/music/tune.mid "},
        {"no music chosen", "", "Music file =  "},  // read back as the folder itself
    };
    for (const auto& c : cases) {
        fs::remove(Folder + "/options.ttt");
        Apply({true, false, "", AIEasy, Human, ""});
        MusicFile = c.MusicPath.starts_with('@') ? Folder + c.MusicPath.substr(1) : c.MusicPath;
        SaveOptions();
        EXPECT_EQ(FileText(Folder + "/options.ttt"),
                  Lines({"Sound enabled = Yes", "Music enabled = No", c.ThirdLine, "First player = AI easy", "Second player = Human"}))
            << c.Name;
        Apply({});
        LoadOptions();
        ExpectSettings({true, false, c.MusicPath.empty() ? "@/" : c.MusicPath, AIEasy, Human, ""}, c.Name);
    }
    // The old file is replaced and nothing else is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

// An installed game's folder cannot be written: the settings go to the user's configuration
// folder and the file dialogs start at home.
TEST_F(OptionsFile, UnwritableProgramFolderUsesTheConfigFolder) {
    const std::string blocker = Folder + "/plain-file";
    std::ofstream(blocker) << "x";
    const struct {
        const char* Name;
        std::string ProgramFolder;
        bool NeedsPermissions;
    } cases[] = {
        {"read-only folder", Folder + "/installed", true},
        {"folder that cannot exist", blocker + "/installed", false},
    };
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        if (c.NeedsPermissions) {
            fs::create_directories(c.ProgramFolder);
            fs::permissions(c.ProgramFolder, fs::perms::owner_read | fs::perms::owner_exec);
            if (access(c.ProgramFolder.c_str(), W_OK) == 0) continue;   // root writes anywhere
        }
        const std::string config = Folder + "/config-" + std::to_string(&c - cases);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("HOME", Folder.c_str(), 1);
        SetOptionsProgramFolder(c.ProgramFolder);
        EXPECT_EQ(OptionsPath(), config + "/tumik/options.ttt") << c.Name;
        EXPECT_EQ(DialogFolder(), Folder) << c.Name;
        Apply({true, true, "", AIStrong, Human, ""});
        MusicFile = c.ProgramFolder + "/tune.mid";
        SaveOptions();
        EXPECT_TRUE(fs::exists(config + "/tumik/options.ttt")) << c.Name;
        Apply({});
        LoadOptions();
        ExpectSettings({true, true, c.ProgramFolder + "/tune.mid", AIStrong, Human, "Invalid file"}, c.Name);
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(OptionsPath(), Folder + "/.config/tumik/options.ttt");
    setenv("HOME", oldHome.c_str(), 1);
    SetOptionsProgramFolder(Folder);
    EXPECT_EQ(DialogFolder(), Folder);
    EXPECT_EQ(OptionsPath(), Folder + "/options.ttt");
}

}  // namespace
