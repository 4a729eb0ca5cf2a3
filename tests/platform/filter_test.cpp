/*
 * Checks how a filter string with fields split by bars becomes descriptions with pattern lists,
 * and how a pattern becomes a glob that fnmatch matches in any letter case.
 */
#include <gtest/gtest.h>

#include <fnmatch.h>

#include "platform/file_filter.h"

namespace tumik {

namespace {

struct FilterCase {
    const char* filter;
    std::vector<FileFilterEntry> want;
};

TEST(FileFilter, SplitsDescriptionsAndPatterns) {
    // Fields alternate between a description and its patterns. Blanks around a pattern and empty
    // patterns are dropped, so " *.txt ; ;*.log " gives two, and a description left without
    // patterns gives no entry.
    const FilterCase cases[] = {
        {"Moves list files(*.mlf)|*.mlf", {{"Moves list files(*.mlf)", {"*.mlf"}}}},
        {"MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*",
         {{"MIDI-files", {"*.mid", "*.midi", "*.rmi"}}, {"All files(*.*)", {"*.*"}}}},
        {"Text| *.txt ; ;*.log |Lonely", {{"Text", {"*.txt", "*.log"}}}},
        {"Empty||Games|*.mlf", {{"Games", {"*.mlf"}}}},
        {"Just a description", {}},
        {"", {}},
    };
    for (const FilterCase& c : cases) {
        const auto got = ParseFileFilter(c.filter);
        ASSERT_EQ(got.size(), c.want.size()) << c.filter;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].description, c.want[i].description) << c.filter;
            EXPECT_EQ(got[i].patterns, c.want[i].patterns) << c.filter;
        }
    }
}

TEST(FileFilter, GlobsMatchInAnyLetterCase) {
    // Each letter becomes a bracket with both cases; the star and the dot stay as they are.
    const std::string glob = CaseInsensitiveGlob("*.Mid");
    EXPECT_EQ(glob, "*.[mM][iI][dD]");
    for (const char* name : {"song.mid", "SONG.MID", "Song.mId", "a.b.mid"})
        EXPECT_EQ(fnmatch(glob.c_str(), name, 0), 0) << name;
    for (const char* name : {"song.midi", "song.mi", "songmid", "song.mid.txt"})
        EXPECT_NE(fnmatch(glob.c_str(), name, 0), 0) << name;
    // "*.*" has to match README too, which has no dot, so it cannot be passed to fnmatch
    // unchanged.
    const std::string all = CaseInsensitiveGlob("*.*");
    for (const char* name : {"song.mid", "README", ".hidden"}) EXPECT_EQ(fnmatch(all.c_str(), name, 0), 0) << name;
}

}  // namespace

}  // namespace tumik
