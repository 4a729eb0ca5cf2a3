/*
 * Checks both directions of the Piskvorky text format and what surrounds it. A table runs ParsePsq
 * over accepted and refused texts, then PsqText is checked against exact bytes, and its output is
 * fed back to ParsePsq to see that no move is lost. The last tests settle which trailing lines
 * count as player names and which paths count as such files. Moves are compared as the text
 * TurnsText makes of them, so a failure prints coordinates.
 */
#include <gtest/gtest.h>

#include "files/psq.h"
#include "support/records.h"

namespace tumik {

namespace {

// Ends with its own line end, so a case can append move lines directly. It must stay above
// parseCases: both are built at start-up, in the order they stand here.
const std::string Size = "Piskvorky 15x15, 11:11, 0\r\n";

// One text with the fault it must give or the moves it must yield.
struct ParseCase {
    // Becomes part of the test's name, so gtest allows only letters, digits and underscores, and
    // no name twice.
    const char* name;
    std::string text;
    PsqFault fault;
    // Stays empty when a fault is expected, since the test returns before comparing moves.
    std::vector<Cell> moves;   // (column, row)
};

// The first line that is no move ends the list without a fault, so "-1,5,0" right after the size
// gives no moves at all. A move found after such a line is a fault of the moves. A huge number is
// cut down but stays off the board: 99999 is expected as 1000.
const ParseCase parseCases[] = {
    {"size_line_alone", Size, PsqFault::None, {}},
    {"three_moves", Size + "8,8,0\r\n9,7,1500\r\n10,6,20\r\n", PsqFault::None, {{8, 8}, {9, 7}, {10, 6}}},
    {"lf_and_no_last_end", "Piskvorky 15x15, 11:11, 0\n1,15,0\n15,1,0", PsqFault::None, {{1, 15}, {15, 1}}},
    {"lone_cr_ends", "Piskvorky 15x15, 11:11, 0\r1,15,0\r15,1,0\r", PsqFault::None, {{1, 15}, {15, 1}}},
    {"other_fields_after_the_size", "Piskvorky 15x15, 3:9, 1\r\n2,3,0\r\n", PsqFault::None, {{2, 3}}},
    {"size_without_fields", "Piskvorky 15x15\r\n2,3,0\r\n", PsqFault::None, {{2, 3}}},
    {"trailing_lines_ignored", Size + "8,8,0\r\nAnna\r\nBob\r\n-1\r\n\r\n", PsqFault::None, {{8, 8}}},
    // Off the board is the replay's to refuse: the value reaches it, never an empty half.
    {"off_board_kept", Size + "16,3,0\r\n0,4,0\r\n99999,5,0\r\n", PsqFault::None, {{16, 3}, {0, 4}, {1000, 5}}},
    {"signed_move_is_no_move", Size + "-1,5,0\r\n", PsqFault::None, {}},
    {"spaced_move_is_no_move", Size + "8, 8, 0\r\n", PsqFault::None, {}},
    {"two_fields_are_no_move", Size + "8,8\r\n", PsqFault::None, {}},
    {"move_after_trailing_line", Size + "8,8,0\r\nAnna\r\n9,9,0\r\n", PsqFault::Moves, {}},
    {"move_after_empty_line", Size + "8,8,0\r\n\r\n9,9,0\r\n", PsqFault::Moves, {}},
    {"empty", "", PsqFault::Header, {}},
    {"board_20", "Piskvorky 20x20, 11:11, 0\r\n8,8,0\r\n", PsqFault::Header, {}},
    {"board_15_by_20", "Piskvorky 15x20, 11:11, 0\r\n", PsqFault::Header, {}},
    {"board_20_by_15", "Piskvorky 20x15, 11:11, 0\r\n", PsqFault::Header, {}},
    {"board_150", "Piskvorky 150x150, 11:11, 0\r\n", PsqFault::Header, {}},
    {"size_then_text", "Piskvorky 15x15x15\r\n", PsqFault::Header, {}},
    {"other_word", "Gomoku 15x15, 11:11, 0\r\n", PsqFault::Header, {}},
    {"moves_without_size", "8,8,0\r\n", PsqFault::Header, {}},
    {"our_record", "Tumik game record\r\n\r\n2003\r\n", PsqFault::Header, {}},
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsTheMovesInPairsOrFindsTheFault) {
    const ParseCase& c = GetParam();
    const PsqGame game = ParsePsq(c.text);
    // Stops the test on a wrong fault, because the record below means something only when the
    // parse went as expected.
    ASSERT_EQ(game.fault, c.fault);
    if (c.fault != PsqFault::None) return;
    EXPECT_TRUE(WellFormedPairs(game.record));
    // A full last pair is followed by an empty one for the next turn: no moves give 1 pair, one
    // gives 1, two give 2 and three give 2.
    EXPECT_EQ(game.record.moves.size(), c.moves.size() / 2 + 1);
    EXPECT_EQ(TurnsText(RecordedMarks(game.record)), TurnsText(c.moves));
}

INSTANTIATE_TEST_SUITE_P(Psq, ParseTable, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PsqText, WritesTheSizeTheMovesWithTimeZeroAndTheNames) {
    GameRecord list;
    // The second pair has only its first half, so three move lines are expected and none for the
    // missing answer.
    list.moves = {{Cell{8, 8}, Cell{9, 7}, 1}, {Cell{1, 15}, std::nullopt, 2}};
    EXPECT_EQ(PsqText(list, "Human", "AI strong"),
              Size + "8,8,0\r\n9,7,0\r\n1,15,0\r\nHuman\r\nAI strong\r\n");
    // A lone empty pair writes no move line, which puts the names right after the size line.
    list.moves = {{std::nullopt, std::nullopt, 1}};
    EXPECT_EQ(PsqText(list, "AI easy", "Human"), Size + "AI easy\r\nHuman\r\n");
}

TEST(PsqText, WrittenTextReadsBackToTheSameRecord) {
    // Covers no moves, an odd and an even count, and a game of nine marks in which X fills columns
    // 4 to 8 of row 8.
    const std::vector<std::vector<Cell>> games = {
        {}, {{8, 8}}, {{8, 8}, {15, 1}}, {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}, {5, 1}, {7, 8}, {7, 1}, {8, 8}}};
    for (const auto& moves : games) {
        const GameRecord list = RecordOf(moves);
        const PsqGame back = ParsePsq(PsqText(list, "Human", "AI medium"));
        ASSERT_EQ(back.fault, PsqFault::None);
        EXPECT_EQ(TurnsText(RecordedMarks(back.record)), TurnsText(moves));
        // Well-formed pairs holding the same halves are the same pairs.
        EXPECT_TRUE(WellFormedPairs(back.record)) << TurnsText(moves);
        // An empty last pair holds no marks, so the text comparison above cannot show whether it
        // was lost; the count can.
        EXPECT_EQ(back.record.moves.size(), list.moves.size()) << TurnsText(moves);
    }
}

// Only the two lines our writer puts after the moves, naming our player types, bring players.
TEST(PsqPlayers, OnlyOurOwnNamesRightAfterTheMoves) {
    const struct {
        const char* name;
        std::string trailing;   // the lines after the moves
        std::optional<PsqPlayers> players;
    } cases[] = {
        {"as we write them", "Human\r\nAI easy\r\n", PsqPlayers{Human, AIEasy}},
        {"the computer as X", "AI strong\r\nHuman\r\n", PsqPlayers{AIStrong, Human}},
        {"two people", "Human\r\nHuman", PsqPlayers{Human, Human}},
        {"a result after them", "AI medium\r\nHuman\r\n-1\r\n", PsqPlayers{AIMedium, Human}},
        {"no names", "", std::nullopt},
        {"one name only", "Human\r\n", std::nullopt},
        {"a tournament's engines", "Anna\r\npbrain-tumik\r\n", std::nullopt},
        {"one of ours, one not", "Human\r\nAnna\r\n", std::nullopt},
        {"another letter case", "human\r\nAI easy\r\n", std::nullopt},
        {"spaces around", " Human\r\nAI easy\r\n", std::nullopt},
        {"two computers: no game we save", "AI easy\r\nAI strong\r\n", std::nullopt},
        {"an empty line first", "\r\nHuman\r\nAI easy\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const PsqGame game = ParsePsq(Size + "8,8,0\r\n9,9,0\r\n" + c.trailing);
        // Unknown or missing names are no fault: the moves still read and only the players stay
        // empty.
        ASSERT_EQ(game.fault, PsqFault::None) << c.name;
        // Must stop the test on a mismatch, as the lines below dereference both optionals.
        ASSERT_EQ(game.players.has_value(), c.players.has_value()) << c.name;
        if (!c.players) continue;
        EXPECT_EQ(game.players->xPlayer, c.players->xPlayer) << c.name;
        EXPECT_EQ(game.players->oPlayer, c.players->oPlayer) << c.name;
    }
    // Without moves the names follow the size line.
    const PsqGame empty = ParsePsq(Size + "AI easy\r\nHuman\r\n");
    ASSERT_TRUE(empty.players);
    EXPECT_EQ(empty.players->xPlayer, AIEasy);
}

TEST(PsqPath, OnlyTheExtensionInAnyCaseCounts) {
    const struct {
        const char* path;
        bool psq;
    } cases[] = {{"/g/game.psq", true}, {"GAME.PSQ", true}, {"a.Psq", true}, {"/g/game.mlf", false},
                 {"/g/psq", false},     {"game.psq.mlf", false}, {"game.psqx", false}, {"", false}};
    // Only what follows the last dot decides, so "game.psq.mlf" is refused, and "/g/psq" has no
    // extension at all.
    for (const auto& c : cases) EXPECT_EQ(IsPsqPath(c.path), c.psq) << c.path;
}

}  // namespace

}  // namespace tumik
