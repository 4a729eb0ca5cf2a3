#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/child_process.h"
#include "files/settings.h"
#include "support/text_files.h"
#include "ui/settings.h"

namespace tumik {

namespace fs = std::filesystem;

namespace {

// The five settings and the music status, as the reader leaves them.
struct ShownSettings {
    bool sound = false;
    bool music = false;
    std::string file;   // a leading '@' stands for the program's folder
    PlayerType x = Human;
    PlayerType o = AIMedium;
    std::string status;
};

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        folder = testing::TempDir() + "tumik-options-" + std::to_string(getpid());
        fs::remove_all(folder);
        fs::create_directories(folder);
        SetSettingsProgramFolder(folder);
        Apply(ShownSettings{});
        front.sound.musicFile.clear();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder);
    }

    void Apply(const ShownSettings& s) {
        front.sound.soundEnabled = s.sound;
        front.sound.musicEnabled = s.music;
        front.sound.musicFileStatus = s.status;
        game.record.xPlayer = s.x;
        game.record.oPlayer = s.o;
    }
    void ExpectSettings(const ShownSettings& s, const std::string& what) {
        EXPECT_EQ(front.sound.soundEnabled, s.sound) << what;
        EXPECT_EQ(front.sound.musicEnabled, s.music) << what;
        EXPECT_EQ(front.sound.musicFile, s.file.starts_with('@') ? folder + s.file.substr(1) : s.file) << what;
        EXPECT_EQ(game.record.xPlayer, s.x) << what;
        EXPECT_EQ(game.record.oPlayer, s.o) << what;
        EXPECT_EQ(front.sound.musicFileStatus, s.status) << what;
    }

    // The settings file read into and written from this test's own front state and game;
    // the music player is never readied, so no file plays.
    void SetSettingsProgramFolder(const std::string& folder) { front.programFolder = folder; }
    std::string SettingsPath() const { return tumik::SettingsPath(front.programFolder).value_or(""); }
    std::string DialogFolder() const { return tumik::DialogFolder(front.programFolder); }
    void LoadSettings() { tumik::LoadSettings(front, game, music); }
    void SaveSettings() const { tumik::SaveSettings(front, game); }

    std::string folder;
    FrontState front;
    GameState game;
    Music music;
};

struct ReadCase {
    const char* name;
    std::string text;
    ShownSettings expected;
};

TEST_F(SettingsFile, ReaderAppliesGoodLinesAndStopsAtTheFirstBadOne) {
    const ReadCase cases[] = {
        {"yes", Lines({"Sound enabled = yes", "Music enabled = No", "Music file = a.mid ", "First player = Human", "Second player = AI easy"}),
         {true, false, "@/a.mid", Human, AIEasy, ""}},
        {"lone Y", Lines({"Sound enabled = Y", "Music enabled = y"}), {true, true, "", Human, AIMedium, ""}},
        {"No", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = b.mid"}), {false, true, "@/b.mid", Human, AIMedium, ""}},
        {"1", Lines({"Sound enabled = 1"}), {}},
        {"true", Lines({"Sound enabled = true"}), {}},
        {"ai strong in lower case", Lines({"Sound enabled = No", "Music enabled = No", "Music file =  ", "First player = ai strong", "Second player = HUMAN"}),
         {false, false, "", AIStrong, Human, ""}},
        {"Human with spaces", Lines({"Sound enabled = No", "Music enabled = No", "Music file = c.mid ", "First player =    Human   ", "Second player =  AI Strong "}),
         {false, false, "@/c.mid", Human, AIStrong, ""}},
        {"tabs around the values", Lines({"Sound enabled = No", "Music enabled = No", "Music file = \tl.mid\t", "First player = \tHuman\t", "Second player = AI easy\t"}),
         {false, false, "@/l.mid", Human, AIEasy, ""}},
        {"Computer stops the reading", Lines({"Sound enabled = Yes", "Music enabled = Yes", "Music file = d.mid ", "First player = Computer", "Second player = Human"}),
         {true, true, "@/d.mid", Human, AIMedium, ""}},
        {"no space after =", Lines({"Sound enabled =Yes", "Music enabled = Yes"}), {}},
        {"nothing after = ", Lines({"Sound enabled = ", "Music enabled = Yes"}), {}},
        {"full path", Lines({"Sound enabled = No", "Music enabled = No", "Music file = /music/e.mid "}), {false, false, "/music/e.mid", Human, AIMedium, ""}},
        {"two computer players", Lines({"Sound enabled = No", "Music enabled = No", "Music file = g.mid ", "First player = AI strong", "Second player = AI easy"}),
         {false, false, "@/g.mid", AIStrong, Human, ""}},
        {"computer X, second line bad", Lines({"Sound enabled = No", "Music enabled = No", "Music file = h.mid ", "First player = AI easy", "Second player = Computer"}),
         {false, false, "@/h.mid", AIEasy, Human, ""}},
        {"CR line ends", "Sound enabled = Yes\rMusic enabled = No\rMusic file = i.mid \rFirst player = AI easy\rSecond player = Human\r",
         {true, false, "@/i.mid", AIEasy, Human, ""}},
        {"LF line ends and no last end", "Sound enabled = Yes\nMusic enabled = No\nMusic file = j.mid \nFirst player = AI easy\nSecond player = Human",
         {true, false, "@/j.mid", AIEasy, Human, ""}},
        {"all three mixed", "Sound enabled = Yes\r\nMusic enabled = No\rMusic file = k.mid \nFirst player = AI easy\r\rSecond player = Human\r\n",
         {true, false, "@/k.mid", AIEasy, Human, ""}},
        {"a line longer than any of ours", Lines({"Sound enabled = Yes" + std::string(8192, ' '), "Music enabled = Yes"}), {}},
        {"a long path to the music", Lines({"Sound enabled = No", "Music enabled = No", "Music file = /" + std::string(4000, 'm') + " ", "First player = AI easy", "Second player = Human"}),
         {false, false, "/" + std::string(4000, 'm'), AIEasy, Human, ""}},
        // A stored name that names no file leaves the sound options at "No file!".
        {"root folder for a music file", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = / ", "First player = Human", "Second player = AI easy"}),
         {false, true, "", Human, AIEasy, ""}},
        {"a folder for a music file", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = /music/ ", "First player = Human", "Second player = AI easy"}),
         {false, true, "", Human, AIEasy, ""}},
        {"unplayable music", Lines({"Sound enabled = No", "Music enabled = Yes", "Music file = f.mid ", "First player = AI easy", "Second player = Human"}),
         {false, true, "@/f.mid", AIEasy, Human, "Invalid file"}},
    };
    for (const ReadCase& c : cases) {
        SetUp();
        std::ofstream(folder + "/options.ttt", std::ios::binary) << c.text;
        LoadSettings();
        ExpectSettings(c.expected, c.name);
    }
}

TEST_F(SettingsFile, NoFileKeepsEveryDefault) {
    front.sound.musicFile = "kept";
    LoadSettings();
    ExpectSettings({false, false, "kept", Human, AIMedium, ""}, "no file");
}

TEST_F(SettingsFile, WrittenFileReadsBackTheSame) {
    const struct {
        const char* name;
        std::string musicPath;   // a leading '@' stands for the program's folder
        const char* thirdLine;
    } cases[] = {
        {"music beside the program", "@/tune.mid", "Music file = tune.mid "},
        {"music elsewhere", "/home/music/tune.mid", "Music file = /home/music/tune.mid "},
        {"no music chosen", "", "Music file =  "},
    };
    for (const auto& c : cases) {
        fs::remove(folder + "/options.ttt");
        Apply({true, false, "", AIEasy, Human, ""});
        front.sound.musicFile = c.musicPath.starts_with('@') ? folder + c.musicPath.substr(1) : c.musicPath;
        SaveSettings();
        EXPECT_EQ(FileText(folder + "/options.ttt"),
                  Lines({"Sound enabled = Yes", "Music enabled = No", c.thirdLine, "First player = AI easy", "Second player = Human"}))
            << c.name;
        Apply({});
        LoadSettings();
        ExpectSettings({true, false, c.musicPath, AIEasy, Human, ""}, c.name);
    }
    // The old file is replaced and nothing else is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, WhatIsNoFileIsNotRead) {
    const std::string path = folder + "/options.ttt";
    const std::string settings = Lines({"Sound enabled = Yes", "Music enabled = No", "Music file = a.mid ", "First player = AI easy", "Second player = Human"});
    const struct {
        const char* name;
        void (*Make)(const std::string& path);
    } cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(path);
        c.Make(path);
        // A FIFO with a writer and all five lines in it, so that a reader of it would not wait.
        const int writer = fs::is_fifo(path) ? open(path.c_str(), O_RDWR | O_NONBLOCK) : -1;
        if (writer >= 0) {
            ASSERT_EQ(write(writer, settings.data(), settings.size()), static_cast<ssize_t>(settings.size()));
        }
        Apply({});
        front.sound.musicFile.clear();
        LoadSettings();
        ExpectSettings({}, c.name);
        if (writer >= 0) close(writer);
    }
}

TEST_F(SettingsFile, SavingFollowsALinkedSettingsFile) {
    const std::string real = folder + "/dotfiles/options.ttt";
    fs::create_directories(folder + "/dotfiles");
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("dotfiles/options.ttt", folder + "/options.ttt");
    Apply({true, false, "", AIStrong, Human, ""});
    SaveSettings();
    EXPECT_TRUE(fs::is_symlink(folder + "/options.ttt"));
    EXPECT_EQ(FileText(real).substr(0, 21), "Sound enabled = Yes\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Apply({});
    LoadSettings();
    ExpectSettings({true, false, "", AIStrong, Human, ""}, "read through the link");
}

// The tests of an installed game run as a user that the folders' modes bind, root included;
// the test's folder is opened for the configuration folders that user makes.
ChildResult AsUnprivilegedUser(const std::string& folder, const std::function<void()>& body) {
    fs::permissions(folder, fs::perms::all);
    return RunInChild(DropToUnprivilegedUser, body);
}

constexpr fs::perms ReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// An installed game's folder cannot be written: the settings go to the user's configuration
// folder and the file dialogs start at home.
TEST_F(SettingsFile, UnwritableProgramFolderUsesTheConfigFolder) {
    const ChildResult child = AsUnprivilegedUser(folder, [&] {
        const std::string blocker = folder + "/plain-file";
        std::ofstream(blocker) << "x";
        const struct {
            const char* name;
            std::string programFolder;
            bool needsPermissions;
        } cases[] = {
            {"read-only folder", folder + "/installed", true},
            {"folder that cannot exist", blocker + "/installed", false},
        };
        const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        for (const auto& c : cases) {
            if (c.needsPermissions) {
                fs::create_directories(c.programFolder);
                fs::permissions(c.programFolder, ReadOnlyFolder);
                ASSERT_NE(access(c.programFolder.c_str(), W_OK), 0) << c.name;
            }
            const std::string config = folder + "/config-" + std::to_string(&c - cases);
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            setenv("HOME", folder.c_str(), 1);
            SetSettingsProgramFolder(c.programFolder);
            EXPECT_EQ(SettingsPath(), config + "/tumik/options.ttt") << c.name;
            EXPECT_EQ(DialogFolder(), folder) << c.name;
            Apply({true, true, "", AIStrong, Human, ""});
            front.sound.musicFile = c.programFolder + "/tune.mid";
            SaveSettings();
            EXPECT_TRUE(fs::exists(config + "/tumik/options.ttt")) << c.name;
            Apply({});
            LoadSettings();
            ExpectSettings({true, true, c.programFolder + "/tune.mid", AIStrong, Human, "Invalid file"}, c.name);
        }
        unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(SettingsPath(), folder + "/.config/tumik/options.ttt");
        setenv("HOME", oldHome.c_str(), 1);
        SetSettingsProgramFolder(folder);
        EXPECT_EQ(DialogFolder(), folder);
        EXPECT_EQ(SettingsPath(), folder + "/options.ttt");
    });
    if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
    EXPECT_EQ(child.outcome, ChildOutcome::Passed);
}

// An options.ttt in an installed game's folder holds defaults that an administrator put there.
TEST_F(SettingsFile, InstalledGameReadsItsFoldersSettingsUntilTheUserHasOwn) {
    const std::string installed = folder + "/installed";
    const std::string config = folder + "/config";
    const std::string defaults = Lines({"Sound enabled = Yes", "Music enabled = No", "Music file = tune.mid ", "First player = AI strong", "Second player = Human"});
    fs::create_directories(installed);
    std::ofstream(installed + "/options.ttt", std::ios::binary) << defaults;
    fs::permissions(installed, ReadOnlyFolder);
    const ChildResult child = AsUnprivilegedUser(folder, [&] {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        SetSettingsProgramFolder(installed);
        ASSERT_EQ(SettingsPath(), config + "/tumik/options.ttt");
        LoadSettings();
        ExpectSettings({true, false, installed + "/tune.mid", AIStrong, Human, ""}, "the program folder's file");
        Apply({false, false, "", AIEasy, Human, ""});
        SaveSettings();
        EXPECT_EQ(FileText(installed + "/options.ttt"), defaults);
        Apply({});
        LoadSettings();
        ExpectSettings({false, false, installed + "/tune.mid", AIEasy, Human, ""}, "the user's own file");
    });
    if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
    EXPECT_EQ(child.outcome, ChildOutcome::Passed);
}

}  // namespace

}  // namespace tumik
