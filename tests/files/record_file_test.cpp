// Record files read into and written from a plain record; showing and applying it is the caller's.
#include "files/record.h"
#include "scratch_folder.h"
#include "support/records.h"
#include "support/text_files.h"

namespace tumik {

namespace {

using RecordFileValues = ScratchFolderTest;

// Three marks in two pairs, the second still waiting for O's half. The moves are assigned after
// Init, so they replace whatever list it leaves.
GameRecord ThreeMoves(PlayerType x, PlayerType o) {
    GameRecord list;
    list.Init(x, o);
    list.moves = {{Cell{8, 8}, Cell{9, 7}, 1}, {Cell{1, 15}, std::nullopt, 2}};
    return list;
}

TEST_F(RecordFileValues, WhatIsWrittenReadsBackWithItsPlayers) {
    const GameRecord written = ThreeMoves(AIEasy, Human);
    ASSERT_TRUE(WriteRecordFile(PathOf("game.mlf"), written));
    // The players passed in differ from the written ones on both sides, so the expected AIEasy and
    // Human can only have come from the file.
    const RecordRead read = ReadRecordFile(PathOf("game.mlf"), Human, AIStrong);
    ASSERT_TRUE(read.record) << read.failureMessage;
    EXPECT_EQ(read.record->xPlayer, AIEasy);
    EXPECT_EQ(read.record->oPlayer, Human);
    EXPECT_EQ(TurnsText(RecordedMarks(*read.record)), TurnsText(RecordedMarks(written)));
    EXPECT_TRUE(WellFormedPairs(*read.record));
}

// A tournament file's players are the names we write there; any other names leave the
// record the players it is given.
TEST_F(RecordFileValues, ATournamentFileTakesItsOwnPlayersElseTheGivenOnes) {
    ASSERT_TRUE(WriteRecordFile(PathOf("game.psq"), ThreeMoves(Human, AIMedium)));
    // The line ends on both sides of the names show that each stands alone on its line, X's player
    // first.
    EXPECT_NE(FileText(PathOf("game.psq")).find("\r\nHuman\r\nAI medium\r\n"), std::string::npos);
    // Again the given players match neither side of the file, so a fallback to them would show.
    const RecordRead read = ReadRecordFile(PathOf("game.psq"), AIStrong, Human);
    ASSERT_TRUE(read.record) << read.failureMessage;
    EXPECT_EQ(read.record->xPlayer, Human);
    EXPECT_EQ(read.record->oPlayer, AIMedium);
    EXPECT_EQ(TurnsText(RecordedMarks(*read.record)), "8,8 9,7 1,15 ");

    // The same three moves, but with names that are no player types of ours: the moves must still
    // read, while the players come from the call.
    Put(PathOf("other.psq"), "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,7,0\r\n1,15,0\r\nAnna\r\nBob\r\n");
    const RecordRead other = ReadRecordFile(PathOf("other.psq"), AIStrong, Human);
    ASSERT_TRUE(other.record) << other.failureMessage;
    EXPECT_EQ(other.record->xPlayer, AIStrong);
    EXPECT_EQ(other.record->oPlayer, Human);
    EXPECT_EQ(TurnsText(RecordedMarks(*other.record)), "8,8 9,7 1,15 ");
}

TEST_F(RecordFileValues, AFailureGivesNoRecordButItsMessage) {
    const std::vector<std::string> header = {"Tumik game record", "", "2003", "Player 1: Human", "Player 2: Human"};
    const std::vector<std::string> end = {"Tumik game record", "", "2003"};
    // Puts the pair lines between a valid header and a valid end, so that a failure can only be
    // due to the pairs.
    auto record = [&](const std::vector<std::string>& pairs) {
        std::vector<std::string> lines = header;
        lines.insert(lines.end(), pairs.begin(), pairs.end());
        lines.insert(lines.end(), end.begin(), end.end());
        return Lines(lines);
    };
    // The last case is well formed as text but plays i7 twice, as O's first mark and X's second,
    // so the message names turn 2 and not the list.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"header", "Tumik game recorD\r\n", "Error in file header"},
        {"moves", record({"   1. h8\ti7"}), "Error in moves list"},
        {"occupied cell", record({"   1. h8\ti7", "   2. i7\t_0"}), "Turn #2 is invalid!"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so the text read is the current one.
        Put(PathOf("bad.mlf"), c.text);
        const RecordRead read = ReadRecordFile(PathOf("bad.mlf"), Human, AIMedium);
        EXPECT_FALSE(read.record) << c.name;
        EXPECT_EQ(read.failureMessage, c.message) << c.name;
    }
    const RecordRead missing = ReadRecordFile(PathOf("missing.mlf"), Human, AIMedium);
    EXPECT_FALSE(missing.record);
    EXPECT_EQ(missing.failureMessage, "Error during opening");
    // Writing does not create a missing folder; it reports failure through its result.
    EXPECT_FALSE(WriteRecordFile(PathOf("no such folder/game.mlf"), ThreeMoves(Human, Human)));
}

}  // namespace

}  // namespace tumik
