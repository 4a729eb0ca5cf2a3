// Where the music's soundfont is looked for, with scratch folders standing for the data folders.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "audio/music.h"
#include "support/scoped_env.h"
#include "support/scratch.h"

namespace tumik {

namespace {

namespace fs = std::filesystem;

struct FontCase {
    const char* name;
    std::vector<std::string> files;   // under the test's folder; a trailing '/' makes a folder
    // Relative to the test's folder, as is expected; without a value the search gets no named
    // font.
    std::optional<std::string> named;
    std::optional<std::string> expected;
};

// The data folders are "first" and then "second".
const FontCase fontCases[] = {
    {"nothing anywhere", {}, std::nullopt, std::nullopt},
    {"Debian's own", {"second/sounds/sf2/TimGM6mb.sf2"}, std::nullopt, "second/sounds/sf2/TimGM6mb.sf2"},
    {"TimGM6mb before FluidR3",
     {"second/sounds/sf2/FluidR3_GM.sf2", "second/sounds/sf2/TimGM6mb.sf2", "second/sounds/sf2/default-GM.sf2"},
     std::nullopt, "second/sounds/sf2/TimGM6mb.sf2"},
    {"Debian's link before FluidR3", {"second/sounds/sf2/FluidR3_GM.sf2", "second/sounds/sf2/default-GM.sf2"},
     std::nullopt, "second/sounds/sf2/default-GM.sf2"},
    {"FluidSynth's default first", {"second/sounds/sf2/TimGM6mb.sf2", "second/soundfonts/default.sf2"}, std::nullopt,
     "second/soundfonts/default.sf2"},
    {"a known one in a later folder before any other", {"first/soundfonts/Other.sf2", "second/sounds/sf2/FluidR3_GM.sf2"},
     std::nullopt, "second/sounds/sf2/FluidR3_GM.sf2"},
    {"the first folder first", {"first/sounds/sf2/FluidR3_GM.sf2", "second/sounds/sf2/TimGM6mb.sf2"}, std::nullopt,
     "first/sounds/sf2/FluidR3_GM.sf2"},
    {"any other by name", {"second/soundfonts/zeta.sf2", "second/soundfonts/alpha.sf2"}, std::nullopt,
     "second/soundfonts/alpha.sf2"},
    {"Debian's folder before the other", {"second/soundfonts/alpha.sf2", "second/sounds/sf2/zeta.sf2"}, std::nullopt,
     "second/sounds/sf2/zeta.sf2"},
    {"in any letter case", {"second/soundfonts/GeneralUser.SF2"}, std::nullopt, "second/soundfonts/GeneralUser.SF2"},
    {"only soundfonts", {"second/soundfonts/notes.txt", "second/soundfonts/alpha.sf2.bak"}, std::nullopt, std::nullopt},
    {"a folder is no soundfont", {"second/sounds/sf2/TimGM6mb.sf2/", "second/soundfonts/x.sf2/"}, std::nullopt,
     std::nullopt},
    {"a name with a ';' is passed over", {"second/soundfonts/a;b.sf2", "second/soundfonts/c.sf2"}, std::nullopt,
     "second/soundfonts/c.sf2"},
    {"the named one wins", {"mine.sf2", "second/sounds/sf2/TimGM6mb.sf2"}, "mine.sf2", "mine.sf2"},
    {"a named one that is missing", {"second/sounds/sf2/TimGM6mb.sf2"}, "missing.sf2", "second/sounds/sf2/TimGM6mb.sf2"},
};

class SoundFontTable : public ::testing::TestWithParam<FontCase> {};

// Builds just the files a case lists. A data folder no file lies in does not exist at all, so the
// first case also checks that the search copes with both folders missing.
TEST_P(SoundFontTable, FindsTheFirstThatExists) {
    const FontCase& c = GetParam();
    const fs::path root = MakeScratchFolder("tumik-soundfont-");
    for (const std::string& file : c.files) {
        const fs::path path = root / file;
        // Makes a folder that bears a soundfont's name, which a search going by the name alone
        // would wrongly take.
        if (file.ends_with('/')) {
            fs::create_directories(path);
            continue;
        }
        fs::create_directories(path.parent_path());
        // Each file gets the same four bytes, so nothing but its path can decide between two
        // candidates.
        std::ofstream(path) << "sfbk";
    }
    // The order of the two folders is their precedence: with FluidR3_GM.sf2 in "first" and
    // TimGM6mb.sf2 in "second", the one in "first" is expected although TimGM6mb wins within a
    // single folder.
    SoundFontSearch search{std::nullopt, {(root / "first").string(), (root / "second").string()}};
    // The named path need not exist: for missing.sf2 nothing is created, and the search must fall
    // back to the data folders.
    if (c.named) search.named = (root / *c.named).string();
    const auto found = FindSoundFont(search);
    // A failure here does not end the test, so the scratch folder below is still removed.
    EXPECT_EQ(found, c.expected ? std::optional((root / *c.expected).string()) : std::nullopt);
    fs::remove_all(root);
}

// GoogleTest wants names of letters, digits and underscores that are unique in the suite.
// "Debian's own" becomes Debian_s_own, so two case names must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(SoundFonts, SoundFontTable, ::testing::ValuesIn(fontCases), [](const auto& info) {
    std::string name = info.param.name;
    // The cast to unsigned char is needed because isalnum is undefined for negative values other
    // than EOF.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(SystemSoundFontSearch, NamesTheVariablesFoldersAndAlwaysTheSystemsOwn) {
    // An empty TUMIK_SOUNDFONT counts as none. With XDG_DATA_DIRS unset both standard folders are
    // expected; "/opt/share" alone still gets "/usr/share" added at the end, while
    // "/opt/share:/usr/share/" loses its last slash and does not name "/usr/share" twice.
    const struct {
        const char* named;
        const char* dataDirs;
        std::optional<std::string> expectedNamed;
        std::vector<std::string> expectedFolders;
    } cases[] = {
        {nullptr, nullptr, std::nullopt, {"/usr/local/share", "/usr/share"}},
        {"", "/opt/share:/usr/share/", std::nullopt, {"/opt/share", "/usr/share"}},
        {"/fonts/gm.sf2", "/opt/share", "/fonts/gm.sf2", {"/opt/share", "/usr/share"}},
    };
    for (const auto& c : cases) {
        // Scoped to one pass of the loop, so a case's variables do not leak into the next.
        ScopedEnv named("TUMIK_SOUNDFONT", c.named), dataDirs("XDG_DATA_DIRS", c.dataDirs);
        const SoundFontSearch search = SystemSoundFontSearch();
        EXPECT_EQ(search.named, c.expectedNamed) << (c.dataDirs ? c.dataDirs : "unset");
        EXPECT_EQ(search.dataFolders, c.expectedFolders) << (c.dataDirs ? c.dataDirs : "unset");
    }
}

}  // namespace

}  // namespace tumik
