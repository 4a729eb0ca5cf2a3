// Record files read into and written from a plain record; showing and applying it is the caller's.
#include "files/record.h"
#include "scratch_folder.h"
#include "support/records.h"
#include "support/text_files.h"

namespace {

using RecordFileValues = ScratchFolderTest;

c_MoveList ThreeMoves(PlayerType x, PlayerType o) {
    c_MoveList list;
    list.Init(x, o);
    list.Moves = {{{8, 8}, {9, 7}, 1}, {{1, 15}, {-1, 0}, 2}};
    return list;
}

TEST_F(RecordFileValues, WhatIsWrittenReadsBackWithItsPlayers) {
    const c_MoveList written = ThreeMoves(AIEasy, Human);
    ASSERT_TRUE(WriteRecordFile(PathOf("game.mlf"), written));
    const RecordRead read = ReadRecordFile(PathOf("game.mlf"), Human, AIStrong);
    ASSERT_TRUE(read.Record) << read.FailureMessage;
    EXPECT_EQ(read.Record->XPlayer, AIEasy);
    EXPECT_EQ(read.Record->OPlayer, Human);
    EXPECT_EQ(TurnsText(Halves(*read.Record)), TurnsText(Halves(written)));
    EXPECT_TRUE(WellFormedPairs(*read.Record));
}

// A tournament file names no player types: the record takes the ones it is given.
TEST_F(RecordFileValues, ATournamentFileTakesTheGivenPlayers) {
    ASSERT_TRUE(WriteRecordFile(PathOf("game.psq"), ThreeMoves(Human, AIMedium)));
    EXPECT_NE(FileText(PathOf("game.psq")).find("\r\nHuman\r\nAI medium\r\n"), std::string::npos);
    const RecordRead read = ReadRecordFile(PathOf("game.psq"), AIStrong, Human);
    ASSERT_TRUE(read.Record) << read.FailureMessage;
    EXPECT_EQ(read.Record->XPlayer, AIStrong);
    EXPECT_EQ(read.Record->OPlayer, Human);
    EXPECT_EQ(TurnsText(Halves(*read.Record)), "8,8 9,7 1,15 ");
}

TEST_F(RecordFileValues, AFailureGivesNoRecordButItsMessage) {
    const std::vector<std::string> header = {"Tumik game record", "", "2003", "Player 1: Human", "Player 2: Human"};
    const std::vector<std::string> end = {"Tumik game record", "", "2003"};
    auto record = [&](const std::vector<std::string>& pairs) {
        std::vector<std::string> lines = header;
        lines.insert(lines.end(), pairs.begin(), pairs.end());
        lines.insert(lines.end(), end.begin(), end.end());
        return Lines(lines);
    };
    const struct {
        const char* Name;
        std::string Text;
        const char* Message;
    } cases[] = {
        {"header", "Tumik game recorD\r\n", "Error in file header"},
        {"moves", record({"   1. h8\ti7"}), "Error in moves list"},
        {"occupied cell", record({"   1. h8\ti7", "   2. i7\t_0"}), "Turn #2 is invalid!"},
    };
    for (const auto& c : cases) {
        Put(PathOf("bad.mlf"), c.Text);
        const RecordRead read = ReadRecordFile(PathOf("bad.mlf"), Human, AIMedium);
        EXPECT_FALSE(read.Record) << c.Name;
        EXPECT_EQ(read.FailureMessage, c.Message) << c.Name;
    }
    const RecordRead missing = ReadRecordFile(PathOf("missing.mlf"), Human, AIMedium);
    EXPECT_FALSE(missing.Record);
    EXPECT_EQ(missing.FailureMessage, "Error during opening");
    EXPECT_FALSE(WriteRecordFile(PathOf("no such folder/game.mlf"), ThreeMoves(Human, Human)));
}

}  // namespace
