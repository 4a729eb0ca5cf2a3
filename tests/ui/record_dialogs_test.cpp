/*
 * Drives the save and open dialogs through a host that answers from queues and records what it was
 * asked. Each test queues its answers first, runs the dialog code, and then reads the recorded
 * dialogs, questions and messages together with the game and the last record path. The order
 * matters, since a file dialog that finds no answer waiting counts as cancelled. Real files in the
 * scratch folder show what was written or refused, and one test compares drawn frames pixel by
 * pixel.
 */
#include "files/settings.h"
#include "support/text_files.h"
#include "ui_fixture.h"

namespace tumik {

namespace {

using RecordDialogs = UiTest;

TEST_F(RecordDialogs, SavingProposesTheLastFileAndAddsTheExtension) {
    host->dialogAnswers = {(folder / "first").string()};
    SaveGameDialog(session);
    ASSERT_EQ(host->dialogs.size(), 1u);
    EXPECT_TRUE(host->dialogs[0].save);
    EXPECT_EQ(host->dialogs[0].title, "Save the game");
    EXPECT_EQ(host->dialogs[0].filter, "Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq");
    // Nothing has been saved yet, so no name is proposed and the folder comes from DialogFolder.
    // The second save below takes both from lastRecordPath.
    EXPECT_EQ(host->dialogs[0].fileName, "");
    EXPECT_EQ(host->dialogs[0].initialFolder, DialogFolder(folder.string()));
    EXPECT_EQ(front.lastRecordPath, (folder / "first.mlf").string());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this line.
    EXPECT_EQ(FileText((folder / "first.mlf").string()).rfind("Tumik game record\r\n", 0), 0u);

    host->dialogAnswers = {(folder / "second.txt").string()};   // an extension of its own stays
    SaveGameDialog(session);
    EXPECT_EQ(host->dialogs[1].fileName, "first.mlf");
    EXPECT_EQ(host->dialogs[1].initialFolder, folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / "second.txt"));

    // The two queued answers are used up, and a cancelled dialog must leave the last path alone.
    SaveGameDialog(session);   // cancelled
    EXPECT_EQ(front.lastRecordPath, (folder / "second.txt").string());
}

// The dialog returns "keep", but the file written is "keep.mlf", a name the user never picked. The
// save therefore asks its own question, and a No must leave both the file and the last path as
// they were.
TEST_F(RecordDialogs, AnAddedExtensionDoesNotReplaceAFileUnasked) {
    { std::ofstream(folder / "keep.mlf") << "mine"; }
    host->dialogAnswers = {(folder / "keep").string()};
    host->yesNoAnswers = {MessageAnswer::No};
    SaveGameDialog(session);
    EXPECT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(FileText((folder / "keep.mlf").string()), "mine");
    EXPECT_EQ(front.lastRecordPath, "");

    host->dialogAnswers = {(folder / "keep").string()};
    host->yesNoAnswers = {MessageAnswer::Yes};
    SaveGameDialog(session);
    EXPECT_NE(FileText((folder / "keep.mlf").string()), "mine");
}

TEST_F(RecordDialogs, AFailedLoadLeavesTheGameUntouched) {
    Click(CellPoint({8, 8}));
    const Position before = game.position;
    const auto moves = game.record.moves;
    { std::ofstream(folder / "bad.mlf") << "not a game\r\n"; }
    const std::string answers[] = {(folder / "bad.mlf").string(), (folder / "missing.mlf").string()};
    for (const std::string& path : answers) {
        host->dialogAnswers = {path};
        // Both paths must give exactly one message each, so the count starts again for every file.
        host->messages.clear();
        ExecuteCommand(session, CommandCode::OpenGame);
        EXPECT_EQ(host->messages.size(), 1u) << path;
        EXPECT_EQ(host->dialogs.back().title, "Open game");
        EXPECT_FALSE(host->dialogs.back().save);
        EXPECT_EQ(game.position.markCount, before.markCount);
        // X marks are stored as -1, so this is the mark clicked at the start.
        EXPECT_EQ(game.position.Field({8, 8}), -1);
        EXPECT_EQ(game.record.moves.size(), moves.size());
        EXPECT_EQ(game.phase, PhaseHumanMove);
    }
}

// Trying out a refused file must not move the outline of the five on screen.
TEST_F(RecordDialogs, ARefusedFileLeavesTheWonGameOnScreenAsItWas) {
    // With two human sides, the clicks below place X and O in turn and no computer move comes
    // between.
    game.record.Init(Human, Human);
    // X from e5 down to the right to i9, O along row 1.
    const Cell clicks[] = {{5, 5}, {1, 1}, {6, 6}, {3, 1}, {7, 7}, {11, 1}, {8, 8}, {13, 1}, {9, 9}};
    for (const Cell& c : clicks) Click(CellPoint(c));
    ASSERT_TRUE(game.gameOver);
    // Draws the scene and copies the frame the host received. The copy keeps the picture from
    // before the load while a later call presents a new one.
    auto frame = [&] {
        presentation.DrawScene();
        presentation.PresentScene();
        auto shown = std::make_unique<Surface>(WindowWidth, WindowHeight);
        if (host->lastFrame) CopyRect(*shown, 0, 0, *host->lastFrame, WholeFrame, false);
        return shown;
    };
    const std::unique_ptr<Surface> before = frame();
    ASSERT_TRUE(before);

    // The first three pairs can be played, so the refusal comes only after six good moves. The
    // fourth pair puts X on a1 again, which the first pair already took; the turn number in the
    // message counts pairs, not marks.
    const std::string path = (folder / "turn4.mlf").string();
    std::ofstream(path, std::ios::binary) << Lines({"Tumik game record", "", "2003", "Player 1: Human",
                                                     "Player 2: Human", "   1. a1\tb2", "   2. c3\td4",
                                                     "   3. g10\tf12", "   4. a1\t_0", "Tumik game record", "",
                                                     "2003"});
    host->dialogAnswers = {path};
    LoadGameRecord(session);
    ASSERT_EQ(host->messages, std::vector<std::string>{"Turn #4 is invalid!"});
    const std::unique_ptr<Surface> after = frame();
    ASSERT_TRUE(after);
    int differing = 0;
    for (int y = 0; y < before->Height(); ++y)
        for (int x = 0; x < before->Width(); ++x) differing += before->GetPixel(x, y) != after->GetPixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(RecordDialogs, ALoadedGameWithTheComputerToMoveGoesOnAtOnce) {
    // X has moved in the middle; O, the computer, is to move.
    game.record.Init(Human, AIMedium);
    // Record and board are filled by hand, without the game flow, so the computer does not answer
    // before the file is written. The turn is added while the board is still the one before the
    // move.
    game.record.AddTurn(game.position, {8, 8});
    game.position.MakeFrom(game.position, Cell{8, 8});
    const std::string path = (folder / "o_to_move.mlf").string();
    WriteGameRecord(presentation, game.record, path);
    // Empties the board, so the marks found after loading come from the file and the reply.
    StartNewGame(flow);
    ASSERT_EQ(game.position.markCount, 0);

    host->dialogAnswers = {path};
    LoadGameRecord(session);
    EXPECT_TRUE(host->messages.empty());
    EXPECT_EQ(game.position.Field({8, 8}), -1);
    // One mark is from the file and one is the computer's reply, already made when LoadGameRecord
    // returns. ReadGameRecord alone makes no such move.
    EXPECT_EQ(game.position.markCount, 2);
    EXPECT_TRUE(game.panelShowsX);
    EXPECT_EQ(game.phase, PhaseHumanMove);
}

TEST_F(RecordDialogs, ANameEndingInPsqSavesAndOpensATournamentFile) {
    Click(CellPoint({8, 8}));
    const std::string path = (folder / "game.psq").string();
    host->dialogAnswers = {path};
    SaveGameDialog(session);
    EXPECT_EQ(FileText(path).rfind("Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n", 0), 0u) << FileText(path);

    // Clears the mark, so the X found at the end must have come from the file.
    StartNewGame(flow);
    host->dialogAnswers = {path};
    LoadGameRecord(session);
    // Both kinds at once first, then each alone.
    EXPECT_EQ(host->dialogs.back().filter,
              "Game files (*.mlf, *.psq)|*.mlf;*.psq|Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq");
    EXPECT_TRUE(host->messages.empty());
    EXPECT_EQ(game.position.Field({8, 8}), -1);
}

}  // namespace

}  // namespace tumik
