/*
 * Checks the bytes that WriteGameRecord puts on disk and what it does when the target can't be
 * written. A test sets up a game, saves it under the fixture's folder, then reads the file back
 * and looks at the messages the screen got. Successful saves must leave no message. Failed ones
 * must give one message and leave neither a changed target nor a stray file.
 */
#include <algorithm>

#include "files/child_process.h"
#include "record_fixture.h"

namespace tumik {

namespace {

// One game and the part of its file that varies: the two player lines and the numbered pairs,
// without line ends.
struct WriteCase {
    const char* name;
    PlayerType x, o;
    std::vector<Cell> moves;   // (column, row)
    std::vector<std::string> lines;
};

// An unplayed half is written as _0. An even number of marks opens a new pair, so two marks give a
// second line of two _0, while three fill only its first half.
const WriteCase writeCases[] = {
    {"new_game", Human, AIMedium, {},
     {"Player 1: Human", "Player 2: AI average", "   1. _0\t_0"}},
    {"after_x", Human, AIMedium, {{8, 8}},
     {"Player 1: Human", "Player 2: AI average", "   1. h8\t_0"}},
    {"after_o", AIEasy, Human, {{8, 8}, {9, 7}},
     {"Player 1: AI weak", "Player 2: Human", "   1. h8\ti7", "   2. _0\t_0"}},
    {"corners", AIStrong, Human, {{1, 15}, {15, 1}, {15, 15}},
     {"Player 1: AI strong", "Player 2: Human", "   1. a15\to1", "   2. o15\t_0"}},
};

class WriteTable : public RecordFile, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteTable, WritesTheRecordByteForByte) {
    const WriteCase& c = GetParam();
    Play(c.x, c.o, c.moves);
    const std::string path = PathOf("game.mlf");
    WriteGameRecord(screen, game.record, path);
    std::vector<std::string> lines = {"Tumik game record", "", "2003"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    // The title, the blank line and 2003 close the file as well as open it.
    lines.insert(lines.end(), {"Tumik game record", "", "2003"});
    EXPECT_EQ(FileText(path), Lines(lines));
    EXPECT_EQ(screen.Trace(), "");
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Record, WriteTable, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFile, NewGameGivesNineLines) {
    const std::string path = PathOf("nine.mlf");
    WriteGameRecord(screen, game.record, path);
    const std::string text = FileText(path);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 9);
}

TEST_F(RecordFile, PairNumbersAreRightAlignedInFourCharacters) {
    game.record.Init(Human, Human);
    // Init leaves pair 1 open, so 99 additions give pairs 1 to 100.
    for (int i = 2; i <= 100; ++i) game.record.AddMove();
    // The comma operator finishes the write before FileText gets the path.
    const std::string text = FileText((WriteGameRecord(screen, game.record, PathOf("long.mlf")), PathOf("long.mlf")));
    for (const char* line : {"\r\n   9. _0\t_0\r\n", "\r\n  10. _0\t_0\r\n", "\r\n  99. _0\t_0\r\n",
                             "\r\n 100. _0\t_0\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(RecordFile, FailedSaveKeepsTheOldFile) {
    screen.calls.clear();
    WriteGameRecord(screen, game.record, PathOf("no such folder/game.mlf"));
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{"Can't create or write this file"});

    // A folder in the way of the record is not replaced, and nothing is left behind.
    screen.calls.clear();
    fs::create_directory(PathOf("folder.mlf"));
    WriteGameRecord(screen, game.record, PathOf("folder.mlf"));
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{"Can't create or write this file"});
    EXPECT_TRUE(fs::is_directory(PathOf("folder.mlf")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// No temporary file can be made beside the record, nor can the record be written in place.
TEST_F(RecordFile, ReadOnlyRecordInAFolderThatCannotBeWrittenIsKept) {
    const fs::path locked = folder / "locked";
    const std::string path = (locked / "kept.mlf").string();
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::create_directory(locked);
    Put(path, "old contents");
    fs::permissions(path, readOnly);
    // Without write permission no entry can be added to the folder; the execute bits still let the
    // path inside be reached.
    fs::permissions(locked, readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    // Root ignores permission bits, so the save runs in a child that has given up its privileges.
    const ChildResult child = RunInChild(DropToUnprivilegedUser, [&] {
        WriteGameRecord(screen, game.record, path);
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{"Can't create or write this file"});
    });
    // Must come before the skip, which returns from the test and would leave the folder locked.
    fs::permissions(locked, fs::perms::owner_all);
    if (child.outcome == ChildOutcome::NotPrepared) GTEST_SKIP() << child.reason;
    EXPECT_EQ(child.outcome, ChildOutcome::Passed);
    EXPECT_EQ(FileText(path), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}

TEST_F(RecordFile, SaveFollowsALinkedRecordAndKeepsItsMode) {
    const std::string real = PathOf("real.mlf");
    Put(real, "old contents");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.mlf", PathOf("game.mlf"));
    WriteGameRecord(screen, game.record, PathOf("game.mlf"));
    // Renaming a new file over the link itself would turn it into a plain file.
    EXPECT_TRUE(fs::is_symlink(PathOf("game.mlf")));
    EXPECT_EQ(FileText(real).substr(0, 19), "Tumik game record\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{});
}

TEST_F(RecordFile, SaveReplacesAnOlderRecord) {
    const std::string path = PathOf("replaced.mlf");
    // Longer than the record, so an overwrite that didn't truncate would leave a tail of x.
    Put(path, std::string(5000, 'x'));
    WriteGameRecord(screen, game.record, path);
    EXPECT_EQ(FileText(path).substr(0, 19), "Tumik game record\r\n");
    // 27 bytes for the title, blank and 2003 lines with their CR LF, twice, plus 52 for the
    // players and the one pair.
    EXPECT_EQ(FileText(path).size(), 106u);
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{});
}

}  // namespace

}  // namespace tumik
