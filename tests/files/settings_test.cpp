// The settings file read into and written from plain values; applying them is the caller's.
#include <filesystem>

#include "files/settings.h"
#include "platform/paths.h"
#include "scratch_folder.h"
#include "support/scoped_env.h"
#include "support/text_files.h"

namespace tumik {

namespace {

using SettingsFile = ScratchFolderTest;

// The values a file has to override. Both switches are on, so a "No" that was read shows, and a
// field no line reached can be told by its value here.
const Settings Current{true, true, "/music/now.mid", AIStrong, Human};

// Uses EXPECT throughout, so one run reports every field that differs, each labelled with the
// case's name.
void ExpectSame(const Settings& a, const Settings& b, const std::string& what) {
    EXPECT_EQ(a.soundEnabled, b.soundEnabled) << what;
    EXPECT_EQ(a.musicEnabled, b.musicEnabled) << what;
    EXPECT_EQ(a.musicFile, b.musicFile) << what;
    EXPECT_EQ(a.xPlayer, b.xPlayer) << what;
    EXPECT_EQ(a.oPlayer, b.oPlayer) << what;
}

TEST_F(SettingsFile, LinesOverrideTheCurrentValuesUpToTheFirstBadOne) {
    // Lines count one by one until the first that is missing or bad. "Computer" is no player type,
    // so that case keeps its first four values, takes the second player from Current and is not
    // complete. A bare music name is resolved against the folder, an absolute path stays as it is,
    // and an empty name stays empty.
    const struct {
        const char* name;
        // Empty means that no file is written at all, not that an empty one is.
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
        {"white space around the values", Lines({"Sound enabled = \t Yes", "Music enabled =  No \t", "Music file = \tb.mid\t", "First player =  ai STRONG\t", "Second player = \tHuman "}),
         {true, false, folder + "/b.mid", AIStrong, Human}, true},
    };
    for (const auto& c : cases) {
        // Removes the file of the case before, without which a case with no text would read old
        // settings.
        std::filesystem::remove(PathOf("options.ttt"));
        if (!c.text.empty()) Put(PathOf("options.ttt"), c.text);
        const SettingsRead read = ReadSettings(folder, Current);
        // Values are compared even when the read is incomplete, because the lines before the bad
        // one must still have taken effect.
        ExpectSame(read.values, c.expected, c.name);
        EXPECT_EQ(read.complete, c.complete) << c.name;
    }
}

TEST_F(SettingsFile, WritesTheFiveLinesWithTheMusicByNameBesideTheProgram) {
    // The music lies in the settings folder itself, so only "tune.mid" is expected in the file,
    // without its path.
    ASSERT_TRUE(WriteSettings(folder, Settings{true, false, folder + "/tune.mid", AIMedium, Human}));
    EXPECT_EQ(FileText(SettingsPath(folder).value()),
              Lines({"Sound enabled = Yes", "Music enabled = No", "Music file = tune.mid ", "First player = AI medium",
                     "Second player = Human"}));
    // Here the music lies outside the folder, so its whole path has to survive. Reading back over
    // default settings shows that the path came from the file.
    const Settings elsewhere{false, true, "/music/tune.mid", Human, AIEasy};
    ASSERT_TRUE(WriteSettings(folder, elsewhere));
    ExpectSame(ReadSettings(folder, Settings{}).values, elsewhere, "read back");
}

// A game laid out as installed (its sounds in the data folder its program reaches) or as a
// build tree (its sounds beside its program), in the test's folder, with the user's and the
// system's configuration folders there too.
class SettingsPlace : public SettingsFile {
protected:
    // The layout a test asks for. LocateProgram must report BuildTree as Unpacked.
    enum class Layout { BuildTree, Installed };

    // Builds the program's folder anew and sets program, so call it before anything that uses that
    // path. Where the sound marker file is put is the only difference between the two layouts.
    void LayOut(Layout layout) {
        // Also drops an options.ttt that an earlier case left beside the program.
        std::filesystem::remove_all(PathOf("prefix"));
        program = PathOf("prefix/lib/arch/tumik");
        std::filesystem::create_directories(program);
        // The installed sounds are given relative to the program's folder. Normalising resolves
        // any ".." in the text alone, before the folders exist, so that the check below can
        // compare plain prefixes.
        const std::filesystem::path sounds =
            layout == Layout::Installed ? (std::filesystem::path(program) / InstalledSoundsFromProgram).lexically_normal()
                                        : std::filesystem::path(program);
        // rfind with position 0 matches only at the start, so this asks whether the path begins
        // with the test's folder, before anything is created there.
        ASSERT_EQ(sounds.string().rfind(folder, 0), 0u) << sounds << " leaves the test's folder";
        std::filesystem::create_directories(sounds);
        Put((sounds / SoundMarkerFile).string(), "RIFF");
        // Makes sure the layout is recognised as intended; otherwise a wrong settings path below
        // could be a wrong layout in disguise.
        ASSERT_EQ(LocateProgram(program).layout, layout == Layout::Installed ? ProgramLayout::Installed : ProgramLayout::Unpacked);
    }
    // options.ttt with the players as its only difference from the defaults.
    static std::string OptionsWith(const char* xPlayer) {
        return Lines({"Sound enabled = No", "Music enabled = No", "Music file =  ", std::string("First player = ") + xPlayer,
                      "Second player = Human"});
    }
    // Creates the missing folders first, as opening a file for writing does not.
    void PutOptions(const std::string& folderPath, const char* xPlayer) {
        std::filesystem::create_directories(folderPath);
        Put(folderPath + "/options.ttt", OptionsWith(xPlayer));
    }
    // Reads over default settings, so when no file is found the result is the default X player.
    PlayerType XPlayerRead() const { return ReadSettings(program, Settings{}).values.xPlayer; }

    // Empty until LayOut has run.
    std::string program;
    const std::string home = PathOf("home"), config = PathOf("config"), systemA = PathOf("xdg-a"), systemB = PathOf("xdg-b");
    ScopedEnv homeEnv{"HOME", home}, configEnv{"XDG_CONFIG_HOME", config},
        systemEnv{"XDG_CONFIG_DIRS", systemA + ":" + systemB};
};

// The program's folder is writable here, as it is for root: only the layout decides.
TEST_F(SettingsPlace, AnInstalledGameKeepsItsSettingsInTheUsersFolderAndABuildTreeBesideItself) {
    // A relative XDG_CONFIG_HOME counts as unset, so "config" leads to the same file under HOME as
    // no value does. With no usable folder named, an installed game has no settings path, and its
    // dialogs start in the program's folder.
    const struct {
        const char* name;
        Layout layout;
        const char* configHome;   // XDG_CONFIG_HOME; nullptr unsets it
        const char* homeFolder;   // HOME
        std::optional<std::string> expected;   // '@' stands for the test's folder, '%' for the program's
        // Uses the same '@' and '%' marks as expected.
        std::string dialogs;
    } cases[] = {
        {"build tree", Layout::BuildTree, "@/config", "@/home", "%/options.ttt", "%"},
        {"installed", Layout::Installed, "@/config", "@/home", "@/config/tumik/options.ttt", "@/home"},
        {"installed, no XDG_CONFIG_HOME", Layout::Installed, nullptr, "@/home", "@/home/.config/tumik/options.ttt", "@/home"},
        {"installed, relative XDG_CONFIG_HOME", Layout::Installed, "config", "@/home", "@/home/.config/tumik/options.ttt", "@/home"},
        {"installed, no folder named at all", Layout::Installed, nullptr, "", std::nullopt, "%"},
    };
    // Replaces only a leading mark. Other text passes unchanged, which keeps "config" relative and
    // an empty HOME empty.
    const auto expand = [&](std::string text) {
        if (text.starts_with('@')) return folder + text.substr(1);
        if (text.starts_with('%')) return program + text.substr(1);
        return text;
    };
    for (const auto& c : cases) {
        LayOut(c.layout);
        // A named string, declared before the ScopedEnv that gets its c_str(), so the pointer
        // stays valid for as long as that object lives.
        const std::string configHome = c.configHome ? expand(c.configHome) : "";
        ScopedEnv configHomeEnv("XDG_CONFIG_HOME", c.configHome ? configHome.c_str() : nullptr);
        ScopedEnv homeFolderEnv("HOME", expand(c.homeFolder));
        const auto path = SettingsPath(program);
        EXPECT_EQ(path, c.expected ? std::optional(expand(*c.expected)) : std::nullopt) << c.name;
        EXPECT_EQ(DialogFolder(program), expand(c.dialogs)) << c.name;
        // Saving must succeed exactly when there is a path to save to.
        EXPECT_EQ(WriteSettings(program, Settings{}), c.expected.has_value()) << c.name;
        if (path) {
            EXPECT_TRUE(std::filesystem::is_regular_file(*path)) << c.name;
        }
        // Even when no path can be found, an installed game must not fall back to writing beside
        // its program.
        EXPECT_EQ(std::filesystem::exists(program + "/options.ttt"), c.layout == Layout::BuildTree) << c.name;
        // Two cases expect the same file under home/.config, so one left behind would let the
        // later case pass without writing anything.
        std::filesystem::remove_all(PathOf("home"));
        std::filesystem::remove_all(PathOf("config"));
    }
}

TEST_F(SettingsPlace, DefaultsComeFromTheSystemFoldersThenTheProgramsUntilTheUserHasAFile) {
    const struct {
        const char* name;
        Layout layout;
        // Which places hold an options.ttt: the first and second system folder, the program's
        // folder and the user's own.
        bool inA, inB, beside, own;
        // Each place is given a different X player, so the value read tells which file it came
        // from: AI strong in the first system folder, AI medium in the second, AI easy beside the
        // program and Human in the user's own.
        PlayerType expected;
    } cases[] = {
        {"installed, only beside the program", Layout::Installed, false, false, true, false, AIEasy},
        {"installed, the second system folder", Layout::Installed, false, true, true, false, AIMedium},
        {"installed, the first system folder first", Layout::Installed, true, true, true, false, AIStrong},
        {"installed, the user's own file wins", Layout::Installed, true, true, true, true, Human},
        {"installed, nothing anywhere", Layout::Installed, false, false, false, false, Settings{}.xPlayer},
        // A game beside its own settings reads them there, as it always has.
        {"build tree reads beside itself", Layout::BuildTree, true, true, true, false, AIEasy},
    };
    for (const auto& c : cases) {
        LayOut(c.layout);
        for (const std::string& f : {systemA, systemB, config}) std::filesystem::remove_all(f);
        if (c.inA) PutOptions(systemA + "/tumik", "AI strong");
        if (c.inB) PutOptions(systemB + "/tumik", "AI medium");
        if (c.beside) PutOptions(program, "AI easy");
        if (c.own) PutOptions(config + "/tumik", "Human");
        EXPECT_EQ(XPlayerRead(), c.expected) << c.name;
    }
    // The first save goes to the user's own file and leaves every file of defaults alone.
    LayOut(Layout::Installed);
    for (const std::string& f : {systemA, systemB, config}) std::filesystem::remove_all(f);
    PutOptions(systemB + "/tumik", "AI medium");
    PutOptions(program, "AI easy");
    // Fixes the starting point: the defaults are in use before the save, so the change seen after
    // it is due to the save.
    ASSERT_EQ(XPlayerRead(), AIMedium);
    ASSERT_TRUE(WriteSettings(program, Settings{false, false, "", AIStrong, Human}));
    // The saved player now wins over AI medium from the system folder.
    EXPECT_EQ(XPlayerRead(), AIStrong);
    // Compares the whole text, so a rewrite that changed any other line of the defaults would fail
    // too.
    EXPECT_EQ(FileText(systemB + "/tumik/options.ttt"), OptionsWith("AI medium"));
    EXPECT_EQ(FileText(program + "/options.ttt"), OptionsWith("AI easy"));
}

}  // namespace

}  // namespace tumik
