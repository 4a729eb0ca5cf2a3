// Tournament files opened and saved as the game's records are.
#include "files/psq.h"
#include "record_fixture.h"
#include "support/records.h"

namespace tumik {

namespace {

std::string SamplePath(const std::string& name) { return std::string(TUMIK_SOURCE_DIR) + "/tests/files/psq/" + name; }

// Every hand-written file in these tests that should get past the header starts with this line, CR
// LF included; moves are appended as "8,8,0" lines.
const std::string Size = "Piskvorky 15x15, 11:11, 0\r\n";

// The committed samples, opened the way the open dialog opens them.
struct SampleCase {
    const char* file;
    const char* message;   // nullptr when the game loads
    // Read for files that load only; a refused row puts 0 and false here, and the test returns
    // before using them.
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

// ParsePsq reads the same file on its own, so the moves the game ends up with are checked against
// the file and not against a list typed here. The two marks played first give a refused file
// something to disturb.
TEST_P(SampleTable, OpensLikeARecord) {
    const SampleCase& c = GetParam();
    Play(AIStrong, Human, {{8, 8}, {9, 9}});
    const GameSnapshot before = GameSnapshot::Of(game);
    const PsqGame parsed = ParsePsq(FileText(SamplePath(c.file)));

    const bool loaded = ReadGameRecord(flow, SamplePath(c.file));
    if (c.message) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{c.message});
        ExpectSameGame(GameSnapshot::Of(game), before);
        return;
    }
    // The streamed message is evaluated only when the assertion fails. That matters because
    // front() needs a message, and a successful load leaves none.
    ASSERT_TRUE(loaded) << screen.Messages().front();
    EXPECT_EQ(game.position.markCount, c.marks);
    EXPECT_EQ(game.gameOver, c.over);
    // X starts, so an even count means X is next: 4 marks in players.psq show X, 3 in short.psq
    // show O. The rule also holds for the finished game with its 9 marks.
    EXPECT_EQ(game.panelShowsX, c.marks % 2 == 0);
    // The players stay those of the game being played.
    EXPECT_EQ(game.record.xPlayer, AIStrong);
    EXPECT_EQ(game.record.oPlayer, Human);
    EXPECT_EQ(TurnsText(RecordedMarks(game.record)), TurnsText(RecordedMarks(parsed.record)));
    for (const Cell& t : RecordedMarks(game.record)) EXPECT_NE(game.position.Field(t), 0) << t.x << "," << t.y;
}

// Test names may not contain a dot, so the extension is cut off: "size_20.psq" becomes "size_20".
INSTANTIATE_TEST_SUITE_P(Psq, SampleTable, ::testing::ValuesIn(sampleCases), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

TEST_F(RecordFile, ASavedTournamentFileOpensAsTheSameGame) {
    Play(Human, AIMedium, {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}});
    const GameSnapshot saved = GameSnapshot::Of(game);
    const std::string path = PathOf("trip.psq");
    WriteGameRecord(screen, game.record, path);
    EXPECT_EQ(FileText(path), PsqText(game.record, "Human", "AI medium"));

    // Another game replaces the saved one, so a load that changed nothing would fail the
    // comparison below.
    Play(Human, AIMedium, {{3, 3}});
    ASSERT_TRUE(ReadGameRecord(flow, path));
    ExpectSameGame(GameSnapshot::Of(game), saved);
    WriteGameRecord(screen, game.record, PathOf("again.psq"));
    EXPECT_EQ(FileText(PathOf("again.psq")), FileText(path));
}

// A tournament file we saved names our player types, and they come back with its moves;
// a file naming other players keeps those of the game being played (players.psq above).
TEST_F(RecordFile, OurOwnTournamentFileBringsItsPlayersBack) {
    Play(AIStrong, Human, {{8, 8}, {9, 9}, {8, 9}});
    const GameSnapshot saved = GameSnapshot::Of(game);
    const std::string path = PathOf("players.psq");
    WriteGameRecord(screen, game.record, path);

    // Both types are set to Human, so AIStrong can only come back from the file.
    Play(Human, Human, {{3, 3}});
    ASSERT_TRUE(ReadGameRecord(flow, path)) << screen.Messages().front();
    EXPECT_EQ(game.record.xPlayer, AIStrong);
    EXPECT_EQ(game.record.oPlayer, Human);
    ExpectSameGame(GameSnapshot::Of(game), saved);

    // One known name is not enough. "AI strong" is ours but "Anna" is not, so neither side is
    // taken from the file and X stays Human.
    Put(path, Size + "8,8,0\r\n9,9,0\r\nAI strong\r\nAnna\r\n");
    Play(Human, AIEasy, {});
    ASSERT_TRUE(ReadGameRecord(flow, path));
    EXPECT_EQ(game.record.xPlayer, Human);
    EXPECT_EQ(game.record.oPlayer, AIEasy);
}

// The message tells how far the reader got: a fault in the size line is a header error, while
// anything wrong after a good size line is a moves list error.
TEST_F(RecordFile, TournamentFilesAreReadOnlyWithinBounds) {
    const std::string longLine(1 << 20, '7');
    // Each line is 27 characters with its ending, so the loop stops after 334 lines, at 9018
    // characters.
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
        // Messages pile up in the recorder, and the check below expects exactly one.
        screen.calls.clear();
        EXPECT_FALSE(ReadGameRecord(flow, path)) << c.name;
        EXPECT_EQ(screen.Messages(), std::vector<std::string>{c.message}) << c.name;
    }
    screen.calls.clear();
    EXPECT_FALSE(ReadGameRecord(flow, PathOf("missing.psq")));
    EXPECT_EQ(screen.Messages(), std::vector<std::string>{"Error during opening"});
}

}  // namespace

}  // namespace tumik
