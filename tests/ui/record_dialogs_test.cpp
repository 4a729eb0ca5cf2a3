#include "files/options.h"
#include "support/text_files.h"
#include "ui_fixture.h"

namespace {

using RecordDialogs = UiTest;

TEST_F(RecordDialogs, SavingProposesTheLastFileAndAddsTheExtension) {
    host->DialogAnswers = {(folder / "first").string()};
    SaveGameDialog(front, game.MoveList);
    ASSERT_EQ(host->Dialogs.size(), 1u);
    EXPECT_TRUE(host->Dialogs[0].Save);
    EXPECT_EQ(host->Dialogs[0].Title, "Save the game");
    EXPECT_EQ(host->Dialogs[0].Filter, "Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq");
    EXPECT_EQ(host->Dialogs[0].FileName, "");
    EXPECT_EQ(host->Dialogs[0].InitialFolder, DialogFolder(folder.string()));
    EXPECT_EQ(front.LastRecordPath, (folder / "first.mlf").string());
    EXPECT_EQ(FileText((folder / "first.mlf").string()).rfind("Tumik game record\r\n", 0), 0u);

    host->DialogAnswers = {(folder / "second.txt").string()};   // an extension of its own stays
    SaveGameDialog(front, game.MoveList);
    EXPECT_EQ(host->Dialogs[1].FileName, "first.mlf");
    EXPECT_EQ(host->Dialogs[1].InitialFolder, folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / "second.txt"));

    SaveGameDialog(front, game.MoveList);   // cancelled
    EXPECT_EQ(front.LastRecordPath, (folder / "second.txt").string());
}

TEST_F(RecordDialogs, AnAddedExtensionDoesNotReplaceAFileUnasked) {
    { std::ofstream(folder / "keep.mlf") << "mine"; }
    host->DialogAnswers = {(folder / "keep").string()};
    host->YesNoAnswers = {MessageAnswer::No};
    SaveGameDialog(front, game.MoveList);
    EXPECT_EQ(host->Questions.size(), 1u);
    EXPECT_EQ(FileText((folder / "keep.mlf").string()), "mine");
    EXPECT_EQ(front.LastRecordPath, "");

    host->DialogAnswers = {(folder / "keep").string()};
    host->YesNoAnswers = {MessageAnswer::Yes};
    SaveGameDialog(front, game.MoveList);
    EXPECT_NE(FileText((folder / "keep.mlf").string()), "mine");
}

TEST_F(RecordDialogs, AFailedLoadLeavesTheGameUntouched) {
    Click(CellPoint(8, 8));
    const c_Position before = game.Position;
    const auto moves = game.MoveList.Moves;
    { std::ofstream(folder / "bad.mlf") << "not a game\r\n"; }
    const std::string answers[] = {(folder / "bad.mlf").string(), (folder / "missing.mlf").string()};
    for (const std::string& path : answers) {
        host->DialogAnswers = {path};
        host->Messages.clear();
        ExecuteCommand(session, CommandCode::OpenGame);
        EXPECT_EQ(host->Messages.size(), 1u) << path;
        EXPECT_EQ(host->Dialogs.back().Title, "Open game");
        EXPECT_FALSE(host->Dialogs.back().Save);
        EXPECT_EQ(game.Position.MarkCount, before.MarkCount);
        EXPECT_EQ(game.Position.Field({8, 8}), -1);
        EXPECT_EQ(game.MoveList.Moves.size(), moves.size());
        EXPECT_EQ(game.Phase, PhaseHumanMove);
    }
}

// Trying out a refused file must not move the outline of the five on screen.
TEST_F(RecordDialogs, ARefusedFileLeavesTheWonGameOnScreenAsItWas) {
    game.MoveList.Init(Human, Human);
    // X from e5 down to the right to i9, O along row 1; (row, column).
    const int clicks[][2] = {{5, 5}, {1, 1}, {6, 6}, {1, 3}, {7, 7}, {1, 11}, {8, 8}, {1, 13}, {9, 9}};
    for (const auto& c : clicks) Click(CellPoint(c[0], c[1]));
    ASSERT_TRUE(game.GameOver);
    auto frame = [&] {
        presentation->DrawScene();
        presentation->PresentScene();
        return std::move(host->LastFrame);
    };
    const std::unique_ptr<Surface> before = frame();
    ASSERT_TRUE(before);

    const std::string path = (folder / "turn4.mlf").string();
    std::ofstream(path, std::ios::binary) << Lines({"Tumik game record", "", "2003", "Player 1: Human",
                                                     "Player 2: Human", "   1. a1\tb2", "   2. c3\td4",
                                                     "   3. g10\tf12", "   4. a1\t_0", "Tumik game record", "",
                                                     "2003"});
    host->DialogAnswers = {path};
    LoadGameRecord(front, game);
    ASSERT_EQ(host->Messages, std::vector<std::string>{"Turn #4 is invalid!"});
    const std::unique_ptr<Surface> after = frame();
    ASSERT_TRUE(after);
    int differing = 0;
    for (int y = 0; y < before->Height(); ++y)
        for (int x = 0; x < before->Width(); ++x) differing += before->GetPixel(x, y) != after->GetPixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(RecordDialogs, ALoadedGameWithTheComputerToMoveGoesOnAtOnce) {
    // X has moved in the middle; O, the computer, is to move.
    game.MoveList.Init(Human, AIMedium);
    game.MoveList.AddTurn(game.Position, {8, 8});
    game.Position.MakeFrom(game.Position, c_Turn{8, 8});
    const std::string path = (folder / "o_to_move.mlf").string();
    WriteGameRecord(game.MoveList, path);
    StartNewGame(game);
    ASSERT_EQ(game.Position.MarkCount, 0);

    host->DialogAnswers = {path};
    LoadGameRecord(front, game);
    EXPECT_TRUE(host->Messages.empty());
    EXPECT_EQ(game.Position.Field({8, 8}), -1);
    EXPECT_EQ(game.Position.MarkCount, 2);
    EXPECT_TRUE(game.XToMove);
    EXPECT_EQ(game.Phase, PhaseHumanMove);
}

TEST_F(RecordDialogs, ANameEndingInPsqSavesAndOpensATournamentFile) {
    Click(CellPoint(8, 8));
    const std::string path = (folder / "game.psq").string();
    host->DialogAnswers = {path};
    SaveGameDialog(front, game.MoveList);
    EXPECT_EQ(FileText(path).rfind("Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n", 0), 0u) << FileText(path);

    StartNewGame(game);
    host->DialogAnswers = {path};
    LoadGameRecord(front, game);
    EXPECT_EQ(host->Dialogs.back().Filter, "Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq");
    EXPECT_TRUE(host->Messages.empty());
    EXPECT_EQ(game.Position.Field({8, 8}), -1);
}

}  // namespace
