// Paths split as the file system names them, where the game's own files are, told from its
// program's folder, and the XDG search paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/paths.h"
#include "support/scratch.h"

namespace tumik {

namespace {

namespace fs = std::filesystem;

// A bare name gives the folder ".", and a trailing separator ends the folder and leaves the name
// empty: "games/" splits into "games" and "".
TEST(Paths, FolderAndNameAsTheFileSystemNamesThem) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/me/game.mlf", "/home/me", "game.mlf"},
        {"/game.mlf", "/", "game.mlf"},
        {"game.mlf", ".", "game.mlf"},
        {"games/", "games", ""},
        {"/", "/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(NameOf(c.path), c.name) << c.path;
    }
}

TEST(LocateProgram, SoundsBesideTheProgramThenInTheInstalledDataFolder) {
    struct Case {
        const char* name;
        // Which of the two folders gets the marker file. Both folders exist in every case, so the
        // file alone decides.
        bool beside, installed;
        ProgramLayout layout;
    };
    const Case cases[] = {
        {"build tree", true, false, ProgramLayout::Unpacked},
        {"build tree with an installed copy too", true, true, ProgramLayout::Unpacked},
        {"installed", false, true, ProgramLayout::Installed},
        {"nowhere: the program's folder, so loading reports it", false, false, ProgramLayout::Unpacked},
    };
    const fs::path scratch = MakeScratchFolder("tumik-paths-");
    for (const Case& c : cases) {
        // The reference points into the array, so the subtraction gives the row's index, 0 to 3. A
        // root per row keeps one row's marker files out of the next.
        const fs::path root = scratch / std::to_string(&c - cases);
        const fs::path program = root / "prefix/lib/arch/tumik";
        const fs::path installed = (program / InstalledSoundsFromProgram).lexically_normal();
        // rfind from position 0 yields 0 only if the path starts with root. The assertion comes
        // before the folders are made, so a changed relative path cannot write elsewhere.
        ASSERT_EQ(installed.string().rfind(root.string(), 0), 0u) << installed << " leaves the test's folder";
        fs::create_directories(program);
        fs::create_directories(installed);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // LocateProgram looks for it.
        if (c.beside) std::ofstream(program / SoundMarkerFile) << "RIFF";
        if (c.installed) std::ofstream(installed / SoundMarkerFile) << "RIFF";
        const ProgramPlace place = LocateProgram(program.string());
        EXPECT_EQ(place.layout, c.layout) << c.name;
        EXPECT_EQ(fs::path(place.soundFolder), c.layout == ProgramLayout::Installed ? installed : program) << c.name;
    }
    // A folder of the marker's name is no sound.
    const fs::path program = scratch / "folder/prefix/lib/tumik";
    fs::create_directories((program / InstalledSoundsFromProgram / SoundMarkerFile).lexically_normal());
    EXPECT_EQ(LocateProgram(program.string()).layout, ProgramLayout::Unpacked);
    fs::remove_all(scratch);
}

// The default replaces an unset or empty value, but not a list whose entries were all dropped:
// "relative" gives no folders. "conf::/a:./b:" splits into conf, nothing, /a, ./b and nothing, of
// which only /a is absolute.
TEST(XdgFolders, SplitsTheListAndKeepsOnlyAbsoluteFolders) {
    struct Case {
        const char* name;
        const char* value;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"unset", nullptr, {"/etc/xdg"}},
        {"empty", "", {"/etc/xdg"}},
        {"one", "/opt/conf", {"/opt/conf"}},
        {"in order", "/b:/a:/c", {"/b", "/a", "/c"}},
        {"trailing separators go", "/usr/local/share/:/usr/share//", {"/usr/local/share", "/usr/share"}},
        {"relative and empty entries are ignored", "conf::/a:./b:", {"/a"}},
        {"the root stays", "/", {"/"}},
        {"nothing usable leaves nothing", "relative", {}},
    };
    for (const Case& c : cases) {
        // A string_view must not be built from a null pointer, so null becomes nullopt, which also
        // keeps unset distinct from empty.
        const auto value = c.value ? std::optional<std::string_view>(c.value) : std::nullopt;
        EXPECT_EQ(XdgFolders(value, "/etc/xdg"), c.folders) << c.name;
    }
    // The default is itself a list, split and stripped of trailing separators like a given value.
    EXPECT_EQ(XdgFolders(std::nullopt, "/usr/local/share/:/usr/share/"), (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
}

}  // namespace

}  // namespace tumik
