#include <gtest/gtest.h>

#include "platform/paths.h"

namespace tumik {

namespace {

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

}  // namespace

}  // namespace tumik
