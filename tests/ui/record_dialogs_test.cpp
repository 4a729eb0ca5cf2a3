#include "support/text_files.h"
#include "ui_fixture.h"

namespace {

using RecordDialogs = UiTest;

TEST_F(RecordDialogs, SavingProposesTheLastFileAndAddsTheExtension) {
    host->DialogAnswers = {(folder / "first").string()};
    SaveGameDialog();
    ASSERT_EQ(host->Dialogs.size(), 1u);
    EXPECT_TRUE(host->Dialogs[0].Save);
    EXPECT_EQ(host->Dialogs[0].Title, "Save the game");
    EXPECT_EQ(host->Dialogs[0].Filter, "Moves list files(*.mlf)|*.mlf");
    EXPECT_EQ(host->Dialogs[0].FileName, "");
    EXPECT_EQ(host->Dialogs[0].InitialFolder, DialogFolder());
    EXPECT_EQ(LastRecordPath, (folder / "first.mlf").string());
    EXPECT_EQ(FileText((folder / "first.mlf").string()).rfind("Tumik game record\r\n", 0), 0u);

    host->DialogAnswers = {(folder / "second.txt").string()};   // an extension of its own stays
    SaveGameDialog();
    EXPECT_EQ(host->Dialogs[1].FileName, "first.mlf");
    EXPECT_EQ(host->Dialogs[1].InitialFolder, folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / "second.txt"));

    SaveGameDialog();   // cancelled
    EXPECT_EQ(LastRecordPath, (folder / "second.txt").string());
}

TEST_F(RecordDialogs, AnAddedExtensionDoesNotReplaceAFileUnasked) {
    { std::ofstream(folder / "keep.mlf") << "mine"; }
    host->DialogAnswers = {(folder / "keep").string()};
    host->YesNoAnswers = {MessageAnswer::No};
    SaveGameDialog();
    EXPECT_EQ(host->Questions.size(), 1u);
    EXPECT_EQ(FileText((folder / "keep.mlf").string()), "mine");
    EXPECT_EQ(LastRecordPath, "");

    host->DialogAnswers = {(folder / "keep").string()};
    host->YesNoAnswers = {MessageAnswer::Yes};
    SaveGameDialog();
    EXPECT_NE(FileText((folder / "keep.mlf").string()), "mine");
}

TEST_F(RecordDialogs, AFailedLoadLeavesTheGameUntouched) {
    Click(CellPoint(8, 8));
    const c_Position before = Position;
    const auto moves = MoveList.Moves;
    { std::ofstream(folder / "bad.mlf") << "not a game\r\n"; }
    const std::string answers[] = {(folder / "bad.mlf").string(), (folder / "missing.mlf").string()};
    for (const std::string& path : answers) {
        host->DialogAnswers = {path};
        host->Messages.clear();
        ExecuteCommand(CommandCode::OpenGame);
        EXPECT_EQ(host->Messages.size(), 1u) << path;
        EXPECT_EQ(host->Dialogs.back().Title, "Open game");
        EXPECT_FALSE(host->Dialogs.back().Save);
        EXPECT_EQ(Position.Bused, before.Bused);
        EXPECT_EQ(Position.Field(8, 8), -1);
        EXPECT_EQ(MoveList.Moves.size(), moves.size());
        EXPECT_EQ(GamePhase, PhaseHumanMove);
    }
}

TEST_F(RecordDialogs, ALoadedGameWithTheComputerToMoveGoesOnAtOnce) {
    // X has moved in the middle; O, the computer, is to move.
    MoveList.Init(Human, AIMedium);
    MoveList.AddTurn(Position, 8, 8);
    Position.MakeFrom(Position, c_Turn{8, 8});
    const std::string path = (folder / "o_to_move.mlf").string();
    WriteGameRecord(path);
    StartNewGame();
    ASSERT_EQ(Position.Bused, 0);

    host->DialogAnswers = {path};
    LoadGameRecord();
    EXPECT_TRUE(host->Messages.empty());
    EXPECT_EQ(Position.Field(8, 8), -1);
    EXPECT_EQ(Position.Bused, 2);
    EXPECT_TRUE(XToMove);
    EXPECT_EQ(GamePhase, PhaseHumanMove);
}

}  // namespace
