#include "files/psq.h"
#include "record_fixture.h"

namespace {

// Every filled half of a record in playing order, and whether its pairs are numbered 1..n
// with only the last one open.
std::vector<c_Turn> Halves(const c_MoveList& list) {
    std::vector<c_Turn> halves;
    for (const c_Move& m : list.Moves) {
        if (m.XHalf.x != -1) halves.push_back({m.XHalf.x, m.XHalf.y});
        if (m.OHalf.x != -1) halves.push_back({m.OHalf.x, m.OHalf.y});
    }
    return halves;
}

bool WellFormedPairs(const c_MoveList& list) {
    if (list.Moves.empty() || list.Moves.back().OHalf.x != -1) return false;
    for (std::size_t i = 0; i < list.Moves.size(); ++i) {
        const c_Move& m = list.Moves[i];
        if (m.Number != static_cast<int>(i + 1)) return false;
        if (i + 1 < list.Moves.size() && (m.XHalf.x == -1 || m.OHalf.x == -1)) return false;
        if (m.XHalf.x == -1 && m.OHalf.x != -1) return false;
    }
    return true;
}

std::string TurnsText(const std::vector<c_Turn>& turns) {
    std::string text;
    for (const c_Turn& t : turns) text += std::to_string(t.x) + "," + std::to_string(t.y) + " ";
    return text;
}

std::string SamplePath(const std::string& name) { return std::string(TUMIK_SOURCE_DIR) + "/tests/files/psq/" + name; }

const std::string Size = "Piskvorky 15x15, 11:11, 0\r\n";

struct ParseCase {
    const char* name;
    std::string text;
    PsqFault fault;
    std::vector<c_Turn> moves;   // (column, row)
};

const ParseCase parseCases[] = {
    {"size_line_alone", Size, PsqFault::None, {}},
    {"three_moves", Size + "8,8,0\r\n9,7,1500\r\n10,6,20\r\n", PsqFault::None, {{8, 8}, {9, 7}, {10, 6}}},
    {"lf_and_no_last_end", "Piskvorky 15x15, 11:11, 0\n1,15,0\n15,1,0", PsqFault::None, {{1, 15}, {15, 1}}},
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
    ASSERT_EQ(game.Fault, c.fault);
    if (c.fault != PsqFault::None) return;
    EXPECT_TRUE(WellFormedPairs(game.Record));
    EXPECT_EQ(game.Record.Moves.size(), c.moves.size() / 2 + 1);
    EXPECT_EQ(TurnsText(Halves(game.Record)), TurnsText(c.moves));
}

INSTANTIATE_TEST_SUITE_P(Psq, ParseTable, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PsqText, WritesTheSizeTheMovesWithTimeZeroAndTheNames) {
    c_MoveList list;
    list.Moves = {{{8, 8}, {9, 7}, 1}, {{1, 15}, {-1, 0}, 2}};
    EXPECT_EQ(PsqText(list, "Human", "AI strong"),
              Size + "8,8,0\r\n9,7,0\r\n1,15,0\r\nHuman\r\nAI strong\r\n");
    list.Moves = {{{-1, 0}, {-1, 0}, 1}};
    EXPECT_EQ(PsqText(list, "AI easy", "Human"), Size + "AI easy\r\nHuman\r\n");
}

TEST_F(RecordFile, WrittenTextReadsBackToTheSameRecord) {
    const std::vector<std::vector<c_Turn>> games = {
        {}, {{8, 8}}, {{8, 8}, {15, 1}}, {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}, {5, 1}, {7, 8}, {7, 1}, {8, 8}}};
    for (const auto& moves : games) {
        Play(Human, Human, moves);
        const PsqGame back = ParsePsq(PsqText(game.MoveList, "Human", "AI medium"));
        ASSERT_EQ(back.Fault, PsqFault::None);
        EXPECT_EQ(TurnsText(Halves(back.Record)), TurnsText(moves));
        // Well-formed pairs holding the same halves are the same pairs.
        EXPECT_TRUE(WellFormedPairs(back.Record)) << TurnsText(moves);
        EXPECT_EQ(back.Record.Moves.size(), game.MoveList.Moves.size()) << TurnsText(moves);
    }
}

TEST(PsqPath, OnlyTheExtensionInAnyCaseCounts) {
    const struct {
        const char* path;
        bool psq;
    } cases[] = {{"/g/game.psq", true}, {"GAME.PSQ", true}, {"a.Psq", true}, {"/g/game.mlf", false},
                 {"/g/psq", false},     {"game.psq.mlf", false}, {"game.psqx", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(IsPsqPath(c.path), c.psq) << c.path;
}

// The committed samples, opened the way the open dialog opens them.
struct SampleCase {
    const char* file;
    const char* message;   // nullptr when the game loads
    int marks;
    bool over;
};

const SampleCase sampleCases[] = {
    {"short.psq", nullptr, 3, false},
    {"won.psq", nullptr, 9, true},
    {"players.psq", nullptr, 4, false},
    {"size_20.psq", "Error in file header", 0, false},
    {"off_board.psq", "Turn #2 is invalid!", 0, false},
    {"occupied.psq", "Turn #3 is invalid!", 0, false},
    {"after_end.psq", "Turn #5 is invalid!", 0, false},
};

class SampleTable : public RecordFile, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleTable, OpensLikeARecord) {
    const SampleCase& c = GetParam();
    Play(AIStrong, Human, {{8, 8}, {9, 9}});
    const GameSnapshot before = GameSnapshot::Of(game);
    const PsqGame parsed = ParsePsq(FileText(SamplePath(c.file)));

    const bool loaded = ReadGameRecord(game, SamplePath(c.file));
    if (c.message) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{c.message});
        ExpectSameGame(GameSnapshot::Of(game), before);
        return;
    }
    ASSERT_TRUE(loaded) << screen.Messages().front();
    EXPECT_EQ(game.Position.MarkCount, c.marks);
    EXPECT_EQ(game.GameOver, c.over);
    EXPECT_EQ(game.XToMove, c.marks % 2 == 0);
    // The players stay those of the game being played.
    EXPECT_EQ(game.MoveList.XPlayer, AIStrong);
    EXPECT_EQ(game.MoveList.OPlayer, Human);
    EXPECT_EQ(TurnsText(Halves(game.MoveList)), TurnsText(Halves(parsed.Record)));
    for (const c_Turn& t : Halves(game.MoveList)) EXPECT_NE(game.Position.Field(t), 0) << t.x << "," << t.y;
}

INSTANTIATE_TEST_SUITE_P(Psq, SampleTable, ::testing::ValuesIn(sampleCases), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

TEST_F(RecordFile, ASavedTournamentFileOpensAsTheSameGame) {
    Play(Human, AIMedium, {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}});
    const GameSnapshot saved = GameSnapshot::Of(game);
    const std::string path = PathOf("trip.psq");
    WriteGameRecord(game.MoveList, path);
    EXPECT_EQ(FileText(path), PsqText(game.MoveList, "Human", "AI medium"));

    Play(Human, AIMedium, {{3, 3}});
    ASSERT_TRUE(ReadGameRecord(game, path));
    ExpectSameGame(GameSnapshot::Of(game), saved);
    WriteGameRecord(game.MoveList, PathOf("again.psq"));
    EXPECT_EQ(FileText(PathOf("again.psq")), FileText(path));
}

TEST_F(RecordFile, TournamentFilesAreReadOnlyWithinBounds) {
    const std::string longLine(1 << 20, '7');
    std::string manyNames;
    while (manyNames.size() < 9000) manyNames += "a trailing line of no use\r\n";
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"one_long_line", longLine, "Error in file header"},
        {"long_line_after_the_size", Size + longLine, "Error in moves list"},
        {"too_many_lines", Size + "8,8,0\r\n" + manyNames, "Error in moves list"},
        {"move_after_the_names", Size + "8,8,0\r\nAnna\r\n9,9,0\r\n", "Error in moves list"},
    };
    for (const auto& c : cases) {
        const std::string path = PathOf("junk.psq");
        Put(path, c.text);
        screen.calls.clear();
        EXPECT_FALSE(ReadGameRecord(game, path)) << c.name;
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{c.message}) << c.name;
    }
    screen.calls.clear();
    EXPECT_FALSE(ReadGameRecord(game, PathOf("missing.psq")));
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{"Error during opening"});
}

}  // namespace
