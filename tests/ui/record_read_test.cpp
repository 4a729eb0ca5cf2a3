/*
 * Checks the reading of game records in the .mlf text format, from good files through damaged ones
 * to paths that cannot be opened. Good records are either written by the game after playing moves
 * or put together line by line, then passed to ReadGameRecord. A successful load must rebuild
 * players, moves, board and phase; a refused one must show one message and leave the game as it
 * was. The tables rely on the three kinds of message, for the header, the moves list and an
 * unplayable turn, to tell where reading stopped.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "record_fixture.h"
#include "support/boards.h"

namespace tumik {

namespace {

// (column, row) pairs of moves.
const std::vector<Cell> xFiveInRow8 = {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}, {5, 1}, {7, 8}, {7, 1}, {8, 8}};
// O fills columns 2 to 6 of row 3 and completes the five with the tenth and last move. The X marks
// are scattered so that X never gets a five first.
const std::vector<Cell> oFiveInRow3 = {{1, 3}, {2, 3}, {10, 10}, {3, 3}, {14, 12}, {4, 3},
                                         {2, 14}, {5, 3}, {15, 15}, {6, 3}};

struct RoundTrip {
    const char* name;
    PlayerType x, o;
    std::vector<Cell> moves;
    // 1 while a human is to move, 0 once the game is over.
    std::int32_t phase;
    bool over;
    // -1 for X and 1 for O, the same sign X has on the board; 0 while nobody has won.
    std::int16_t winner;
};

const RoundTrip roundTrips[] = {
    {"new_game", Human, AIMedium, {}, 1, false, 0},
    {"o_to_move", AIEasy, Human, {{8, 8}}, 1, false, 0},
    {"x_to_move", Human, AIStrong, {{8, 8}, {1, 1}, {15, 15}, {2, 2}}, 1, false, 0},
    {"x_won", Human, Human, xFiveInRow8, 0, true, -1},
    {"o_won", Human, AIMedium, oFiveInRow3, 0, true, 1},
};

class RoundTripTable : public RecordFile, public ::testing::WithParamInterface<RoundTrip> {};

// Saves a played game, plays another over it, loads the file and compares with the snapshot. Two
// differences between playing and loading, the winner and the side shown, are evened out before
// the comparison and then checked on their own.
TEST_P(RoundTripTable, LoadingASavedGameGivesTheSameGame) {
    const RoundTrip& c = GetParam();
    Play(c.x, c.o, c.moves);
    const GameSnapshot saved = GameSnapshot::Of(game);
    ASSERT_EQ(saved.phase, c.phase);
    const std::string path = PathOf("trip.mlf");
    WriteGameRecord(screen, game.record, path);

    Play(Human, AIEasy, {{3, 3}, {4, 4}, {5, 5}});   // a different game in between
    // No load sets 5, so finding it afterwards shows that an unfinished game left the winner
    // alone.
    game.winner = 5;
    ASSERT_TRUE(ReadGameRecord(flow, path));
    GameSnapshot loaded = GameSnapshot::Of(game);
    if (!c.over) loaded.winner = saved.winner;   // only a finished game sets the winner
    // A loaded game names the side to move even when it is over; play left the winner's side.
    if (c.over) loaded.panelShowsX = !loaded.panelShowsX;
    ExpectSameGame(loaded, saved);
    EXPECT_EQ(game.winner, c.over ? c.winner : 5);
    // Turn 0 is X. After the 9 marks of x_won the panel shows O, after the 10 of o_won it shows X.
    EXPECT_EQ(game.panelShowsX, game.position.turn == 0);
    // The number after the @ is the phase at the time of drawing, so the new phase must be set
    // before the scene is drawn. The exact text also rules out a second drawing or a message.
    EXPECT_EQ(screen.Trace(), "ResetMovesListScroll DrawScene@" + std::to_string(c.phase) + " PresentScene");
}

INSTANTIATE_TEST_SUITE_P(Record, RoundTripTable, ::testing::ValuesIn(roundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes the file by hand from a move list that fills all 225 cells without a five. The count is
// odd, so the last of the 113 pairs has no O move and gets "_0".
TEST_F(RecordFile, FullBoardDrawLoadsAsADraw) {
    std::vector<std::string> lines = {"Tumik game record", "", "2003", "Player 1: Human", "Player 2: Human"};
    const std::vector<Cell> moves = boards::DrawGameMoves();
    // Column 1 becomes 'a' and column 15 'o', so {8, 8} is written "h8".
    auto half = [](const Cell& t) { return std::string(1, char(96 + t.x)) + std::to_string(t.y); };
    for (size_t i = 0; i < moves.size(); i += 2) {
        char prefix[32];
        // The number is padded to four places, giving "   1. " and " 113. ". The reader insists on
        // this width, as the pair_number_field case shows.
        snprintf(prefix, sizeof prefix, "%4zu. ", i / 2 + 1);
        lines.push_back(prefix + half(moves[i]) + "\t" + (i + 1 < moves.size() ? half(moves[i + 1]) : "_0"));
    }
    lines.insert(lines.end(), {"Tumik game record", "", "2003"});
    const std::string path = PathOf("draw.mlf");
    Put(path, Lines(lines));
    ASSERT_TRUE(ReadGameRecord(flow, path)) << screen.Messages().front();
    EXPECT_EQ(game.position.markCount, 225);
    EXPECT_TRUE(game.gameOver);
    EXPECT_EQ(game.phase, 0);
    // A draw is a finished game with winner 0, so gameOver has to be checked as well to tell it
    // from a game still going on.
    EXPECT_EQ(game.winner, 0);
}

// Files that we would not write but that hold a good record.
TEST_F(RecordFile, AcceptsOtherLineEndsAndTextOnTheFreeFrameLines) {
    // The longest title accepted; one of 256 characters is refused in the broken cases below.
    const std::string title(255, 't');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"LF and a missing last end",
         "Tumik game record\n\n2003\nPlayer 1: AI average\nPlayer 2: Human\n   1. h8\t_0\nTumik game record\n\n2003"},
        {"CR", "Tumik game record\r\r2003\rPlayer 1: AI average\rPlayer 2: Human\r   1. h8\t_0\rTumik game record\r\r2003\r"},
        {"all three mixed",
         "Tumik game record\r\n\r2003\nPlayer 1: AI average\rPlayer 2: Human\r\n   1. h8\t_0\nTumik game record\r\r\n2003\r"},
        {"titles on the second and the closing second line",
         Lines({"Tumik game record", "A game at the club", "2003", "Player 1: AI average", "Player 2: Human", "   1. h8\t_0",
                "Tumik game record", title, "2003"})},
        // Editors add them after the closing line.
        {"an empty line after the end",
         Lines({"Tumik game record", "", "2003", "Player 1: AI average", "Player 2: Human", "   1. h8\t_0",
                "Tumik game record", "", "2003", ""})},
        {"empty lines of every ending after the end",
         "Tumik game record\n\n2003\nPlayer 1: AI average\nPlayer 2: Human\n   1. h8\t_0\nTumik game record\n\n2003\n\n\r\r\n"},
        {"64 empty lines after the end",
         Lines({"Tumik game record", "", "2003", "Player 1: AI average", "Player 2: Human", "   1. h8\t_0",
                "Tumik game record", "", "2003"}) + std::string(64, '\n')},
    };
    for (const auto& c : cases) {
        const std::string path = PathOf("other.mlf");
        Put(path, c.text);
        // Starts each case from a fresh game, so the mark on h8 cannot be left over from the case
        // before.
        FreshGame(game);
        screen.calls.clear();
        ASSERT_TRUE(ReadGameRecord(flow, path)) << c.name << ": " << screen.Messages().front();
        // The file's word for this player is "AI average", although a tournament file calls the
        // same type "AI medium".
        EXPECT_EQ(game.record.xPlayer, AIMedium) << c.name;
        EXPECT_EQ(game.record.moves.size(), 1u) << c.name;
        EXPECT_EQ(game.position.Field({8, 8}), -1) << c.name;
        EXPECT_FALSE(game.panelShowsX) << c.name;
    }
}

// A good file with line `index` (0-based) replaced, or removed when replacement is null.
struct BrokenCase {
    const char* name;
    // Counts in goodLines, where 0 to 4 are the header, 5 and 6 the move pairs, and 7 to 9 the
    // closing lines. A line added there shifts the rows of the table.
    int index;
    const char* replacement;
    const char* message;
};

const std::vector<std::string> goodLines = {
    "Tumik game record", "", "2003", "Player 1: Human", "Player 2: AI weak",
    "   1. h8\ti7", "   2. a1\t_0", "Tumik game record", "", "2003"};

// The table below keeps a pointer into this string, so it has to be defined before the table and
// must not change afterwards.
const std::string tooLongTitle(256, 't');

const BrokenCase brokenCases[] = {
    {"title", 0, "Tumik game recorD", "Error in file header"},
    {"second_line_too_long", 1, tooLongTitle.c_str(), "Error in file header"},
    {"year", 2, "2004", "Error in file header"},
    {"display_name_instead_of_word", 4, "Player 2: AI easy", "Error in file header"},
    {"player_label", 3, "Player 2: Human", "Error in file header"},
    {"player_word_trailing_space", 3, "Player 1: Human ", "Error in file header"},
    {"no_human", 3, "Player 1: AI strong", "Error in file header"},
    {"header_cut_short", 4, nullptr, "Error in file header"},
    {"pair_number_out_of_order", 5, "   2. h8\ti7", "Error in moves list"},
    {"pair_number_field", 5, "  1. h8\ti7", "Error in moves list"},
    {"row_zero", 5, "   1. h0\ti7", "Error in moves list"},
    {"row_sixteen", 5, "   1. h16\ti7", "Error in moves list"},
    {"row_leading_zero", 5, "   1. h08\ti7", "Error in moves list"},
    {"column_p", 5, "   1. p8\ti7", "Error in moves list"},
    {"capital_column", 5, "   1. H8\ti7", "Error in moves list"},
    {"space_for_tab", 5, "   1. h8 i7", "Error in moves list"},
    {"text_after_pair", 5, "   1. h8\ti7 ", "Error in moves list"},
    {"empty_half_with_row", 6, "   2. a1\t_1", "Error in moves list"},
    {"incomplete_pair_before_last", 5, "   1. h8\t_0", "Error in moves list"},
    {"last_pair_complete", 6, "   2. a1\ta2", "Error in moves list"},
    {"o_without_x", 6, "   2. _0\ta2", "Error in moves list"},
    {"closing_title_missing", 7, nullptr, "Error in moves list"},
    {"closing_second_line_too_long", 8, tooLongTitle.c_str(), "Error in moves list"},
    {"closing_year", 9, "2003 ", "Error in moves list"},
    {"occupied_cell", 6, "   2. i7\t_0", "Turn #2 is invalid!"},
    {"same_cell_twice_in_a_pair", 5, "   1. h8\th8", "Turn #1 is invalid!"},
};

class BrokenTable : public RecordFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTable, RefusesTheFileAndKeepsTheGame) {
    const BrokenCase& c = GetParam();
    std::vector<std::string> lines = goodLines;
    if (c.replacement) lines[c.index] = c.replacement;
    else lines.erase(lines.begin() + c.index);
    const std::string path = PathOf("broken.mlf");
    Put(path, Lines(lines));

    // Playing comes after writing the file and clears the recorded calls, so the trace below holds
    // only what the refused load did.
    Play(Human, AIMedium, {{8, 8}, {9, 9}, {10, 10}});
    const GameSnapshot before = GameSnapshot::Of(game);
    EXPECT_FALSE(ReadGameRecord(flow, path));
    // One message and nothing else: a refusal neither redraws the scene nor resets the moves list.
    EXPECT_EQ(screen.Trace(), "ShowMessage");
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{c.message});
    ExpectSameGame(GameSnapshot::Of(game), before);
}

INSTANTIATE_TEST_SUITE_P(Record, BrokenTable, ::testing::ValuesIn(brokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFile, RefusesWhatIsNoRecordAtAll) {
    const std::string many(1 << 20, 'x');
    std::string pairs;
    // 200 pairs would be 400 moves, far above the 225 cells. Already the first pair uses a1 twice,
    // yet a moves list error is expected and not "Turn #1", so the text is judged before any move
    // is tried.
    for (int i = 1; i <= 200; ++i) {
        char line[64];
        snprintf(line, sizeof line, "%4d. a1\ta1\r\n", i);
        pairs += line;
    }
    const std::string header = Lines({"Tumik game record", "", "2003", "Player 1: Human", "Player 2: Human"});
    std::string afterFive = header;
    // Stops before the ninth move, which has no partner, and so writes four full pairs.
    for (size_t i = 0; i + 1 < xFiveInRow8.size(); i += 2) {
        char line[64];
        const Cell &a = xFiveInRow8[i], &b = xFiveInRow8[i + 1];
        snprintf(line, sizeof line, "%4zu. %c%d\t%c%d\r\n", i / 2 + 1, 96 + a.x, a.y, 96 + b.x, b.y);
        afterFive += line;
    }
    // In pair 5, h8 completes X's five from d8 to h8, so O's o15 comes after the end of the game
    // and turn 5 is refused. The empty sixth pair gives the list a well-formed end, leaving the
    // extra move as the only fault.
    afterFive += Lines({"   5. h8\to15", "   6. _0\t_0", "Tumik game record", "", "2003"});

    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "Error in file header"},
        {"one long line", many, "Error in file header"},
        {"long line after the header", header + many, "Error in moves list"},
        {"no pairs", header + Lines({"Tumik game record", "", "2003"}), "Error in moves list"},
        {"more pairs than the board holds", header + pairs, "Error in moves list"},
        {"a line after the end", header + Lines({"   1. _0\t_0", "Tumik game record", "", "2003", "", "x"}),
         "Error in moves list"},
        {"white space after the end", header + Lines({"   1. _0\t_0", "Tumik game record", "", "2003", " "}),
         "Error in moves list"},
        {"more empty lines than an editor adds",
         header + Lines({"   1. _0\t_0", "Tumik game record", "", "2003"}) + std::string(65, '\n'), "Error in moves list"},
        {"moves after a five", afterFive, "Turn #5 is invalid!"},
    };
    for (const auto& c : cases) {
        const std::string path = PathOf("junk.mlf");
        Put(path, c.text);
        screen.calls.clear();
        EXPECT_FALSE(ReadGameRecord(flow, path)) << c.name;
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{c.message}) << c.name;
        // The game is still the one from SetUp, so 0 also shows that afterFive left none of its
        // first moves on the board.
        EXPECT_EQ(game.position.markCount, 0) << c.name;
    }
}

TEST_F(RecordFile, UnreadablePathsFailOnOpening) {
    fs::create_directory(PathOf("folder.mlf"));
    // A FIFO is refused without waiting on it. It holds a record, and a line after it so that
    // a reader that did read it would finish rather than wait for the end.
    ASSERT_EQ(mkfifo(PathOf("fifo.mlf").c_str(), 0600), 0);
    // Opening for both reading and writing does not wait for another process on Linux. The
    // descriptor stays open through the loop, because a FIFO loses its contents once nobody holds
    // it open.
    const int writer = open(PathOf("fifo.mlf").c_str(), O_RDWR | O_NONBLOCK);
    // The content is a good record on purpose, so the refusal must come from the kind of file and
    // not from its text.
    const std::string record = Lines(goodLines) + Lines({"more"});
    ASSERT_EQ(write(writer, record.data(), record.size()), static_cast<ssize_t>(record.size()));
    for (const std::string& path : {PathOf("missing.mlf"), PathOf("folder.mlf"), PathOf("fifo.mlf")}) {
        screen.calls.clear();
        EXPECT_FALSE(ReadGameRecord(flow, path));
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{"Error during opening"}) << path;
    }
    close(writer);
}

}  // namespace

}  // namespace tumik
