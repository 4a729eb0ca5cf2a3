/*
 * Runs the brain's text protocol as a dialogue: command lines go in one by one, and the tests
 * compare the answer lines and the position held afterwards. State builds up in one BrainProtocol
 * from line to line, so START 15 precedes the commands that place stones, and scripts that must
 * not affect each other get a new brain. Apart from the opening 7,7, expected moves are not
 * written down but come from a separate SearchEngine given the same position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/search.h"
#include "brain/protocol.h"

namespace tumik {

namespace {

using Lines = std::vector<std::string>;

// Feeds the lines and gathers every answer.
Lines Feed(BrainProtocol& brain, const Lines& input) {
    // Silent lines leave no gap in the list, so an index counts answers, not input lines: START
    // 15, BOARD, two stones and DONE give two entries, OK at 0 and the answer to the whole block
    // at 1.
    Lines out;
    for (const std::string& line : input)
        for (const std::string& answer : brain.Handle(line)) out.push_back(answer);
    return out;
}

bool IsError(const std::string& s) { return s.rfind("ERROR ", 0) == 0; }

// The protocol's 0-based x and y against the board's cell, both ways.
TEST(BrainCell, Parses) {
    struct Case {
        const char* text;
        bool ok;
        int x, y;
    };
    // Blanks around a number are accepted; a missing half or trailing letters are not. 14 is the
    // last index of a side, so 15 is already off the board, and 99999999999 is too large for a
    // 32-bit int and must be refused, not wrapped into range.
    const std::vector<Case> cases = {
        {"7,7", true, 7, 7},    {" 0 , 14 ", true, 0, 14}, {"14,0", true, 14, 0}, {"15,0", false, 0, 0},
        {"-1,3", false, 0, 0},  {"3", false, 0, 0},       {"a,b", false, 0, 0},  {"3,4x", false, 0, 0},
        {",4", false, 0, 0},    {"99999999999,1", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cell = ParseCell(c.text);
        ASSERT_EQ(cell.has_value(), c.ok) << c.text;
        if (c.ok) {
            // "14,0" becomes Cell{15, 1}, and ProtocolText turns that back into "14,0". The
            // expected text is built from the numbers, so " 0 , 14 " comes back as "0,14" without
            // its blanks.
            EXPECT_EQ(*cell, (Cell{c.x + 1, c.y + 1})) << c.text;
            EXPECT_EQ(ProtocolText(*cell), std::to_string(c.x) + "," + std::to_string(c.y)) << c.text;
        }
    }
}

TEST(BrainShownInput, PrintableAndShort) {
    // Must be longer than ShownInputLimit, since one case below takes ShownInputLimit + 1
    // characters from it.
    const std::string longLine(70, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // The control-byte text is given its length of 7 because it holds a zero byte; without it the
    // string would end after B. In the last case the four-character escape would overrun the limit
    // by two, so it is dropped whole, not cut in half.
    const std::vector<Case> cases = {
        {"plain", "FOO bar 7,7", "FOO bar 7,7"},
        {"control bytes", std::string("A\rB\0C\x1b\x7f", 7), "A\\x0DB\\x00C\\x1B\\x7F"},
        {"high bytes", "\xc3\xa9", "\\xC3\\xA9"},
        {"backslash", "a\\b", "a\\\\b"},
        {"just fits", longLine.substr(0, ShownInputLimit), longLine.substr(0, ShownInputLimit)},
        {"one too many", longLine.substr(0, ShownInputLimit + 1), longLine.substr(0, ShownInputLimit) + "..."},
        {"escape at the cut", longLine.substr(0, ShownInputLimit - 2) + "\x01",
         longLine.substr(0, ShownInputLimit - 2) + "..."},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownInput(c.text), c.shown) << c.name;
}

TEST(Brain, AnswersRepeatInputShown) {
    BrainProtocol brain;
    const std::string huge(1000, 'x');
    // Six lines give four answers: BOARD and the bad stone line stay silent, and the error for
    // that line comes out at DONE. The limit applies to the repeated input alone, so the quotes
    // and words around it are extra.
    const Lines out = Feed(brain, {"FOO\rBAR", "START 15", "TURN " + huge, "BOARD", huge + "\x01", "DONE"});
    const std::string cut = std::string(ShownInputLimit, 'x') + "...";
    const Lines expected = {"UNKNOWN command FOO\\x0DBAR", "OK", "ERROR bad move \"" + cut + "\"",
                            "ERROR bad board line \"" + cut + "\""};
    EXPECT_EQ(out, expected);
}

TEST(Brain, StartSizes) {
    BrainProtocol brain;
    const Lines out = Feed(brain, {"START 20", "START", "START x", "START 15"});
    ASSERT_EQ(out.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsError(out[i])) << out[i];
    EXPECT_EQ(out[3], "OK");
}

TEST(Brain, NothingBeforeStart) {
    BrainProtocol brain;
    // The five lines go to the same brain. BOARD has to be refused at once here: if it opened a
    // stone list, RESTART after it would be taken as a stone line and the check for one answer
    // would fail.
    for (const char* line : {"BEGIN", "TURN 7,7", "BOARD", "RESTART", "TAKEBACK 7,7"}) {
        const Lines out = brain.Handle(line);
        ASSERT_EQ(out.size(), 1u) << line;
        EXPECT_TRUE(IsError(out[0])) << line;
    }
    EXPECT_EQ(brain.CurrentPosition().markCount, 0);
}

TEST(Brain, BeginOpensInTheCentre) {
    BrainProtocol brain;
    // The trailing carriage return and the lower-case command are both accepted. Protocol 7,7 is
    // the centre cell {8, 8}, and the -1 found there is X, the side that opens.
    EXPECT_EQ(Feed(brain, {"START 15\r", "begin\r"}), (Lines{"OK", "7,7"}));
    EXPECT_EQ(brain.CurrentPosition().Field({8, 8}), -1);
}

TEST(Brain, BeginOnlyOnAnEmptyBoard) {
    struct Case {
        const char* name;
        Lines before;
        int stones;
    };
    // The counts include the brain's own reply: TURN 7,7 leaves the opponent's stone and the
    // answer, and so does the one-stone BOARD.
    const std::vector<Case> cases = {
        {"after BEGIN", {"BEGIN"}, 1},
        {"after TURN", {"TURN 7,7"}, 2},
        {"after BOARD", {"BOARD", "7,7,2", "DONE"}, 2},
    };
    for (const Case& c : cases) {
        BrainProtocol brain;
        Lines input = {"START 15"};
        input.insert(input.end(), c.before.begin(), c.before.end());
        Feed(brain, input);
        const Position before = brain.CurrentPosition();
        const Lines out = brain.Handle("BEGIN");
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_TRUE(IsError(out[0])) << c.name << ": " << out[0];
        EXPECT_EQ(brain.CurrentPosition().markCount, c.stones) << c.name;
        EXPECT_EQ(brain.CurrentPosition().turn, before.turn) << c.name;
    }
    // RESTART empties the board, so BEGIN opens again.
    BrainProtocol brain;
    const Lines out = Feed(brain, {"START 15", "TURN 3,3", "RESTART", "BEGIN"});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out.back(), "7,7");
}

TEST(Brain, TurnAnswersAsTheComputerPlayer) {
    for (int level : {0, 1, 2}) {
        BrainProtocol brain;
        Feed(brain, {"START 15", "INFO tumik_level " + std::to_string(level), "INFO timeout_turn 5000"});
        EXPECT_EQ(brain.Level(), level);
        const Lines out = Feed(brain, {"TURN 7,7"});
        // Rebuilds what the brain should hold after TURN 7,7: X on {8, 8} and O to move. The test
        // relies on a new engine choosing the same move for the same position and level.
        Position p;
        p.MakeFrom(p, Cell{8, 8});
        const std::optional<Cell> expected = SearchEngine{}.ChooseMove(p, level).move;
        ASSERT_TRUE(expected);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], std::to_string(expected->x - 1) + "," + std::to_string(expected->y - 1));
        EXPECT_EQ(brain.CurrentPosition().markCount, 2);
    }
}

TEST(Brain, BadTurnsAreErrors) {
    BrainProtocol brain;
    Feed(brain, {"START 15", "TURN 7,7"});
    // 7,7 is taken by the earlier turn, 15 is off the board, and the rest cannot be read as a
    // cell. None may place a stone or draw a reply, so the count stays at two.
    for (const char* line : {"TURN 7,7", "TURN 15,3", "TURN 3", "TURN", "TURN x,y"}) {
        const Lines out = brain.Handle(line);
        ASSERT_EQ(out.size(), 1u) << line;
        EXPECT_TRUE(IsError(out[0])) << line;
    }
    EXPECT_EQ(brain.CurrentPosition().markCount, 2);
}

TEST(Brain, BoardGivesTheSideToMove) {
    // Two own stones against two: the brain is X; one fewer: O. The answer is the
    // computer player's move in that position.
    struct Case {
        Lines stones;
        int ownMark;
    };
    // A final 1 marks the brain's own stone and 2 the opponent's. X opens, so equal numbers mean
    // that X is to move, and one X stone more means that it is O's turn.
    const std::vector<Case> cases = {
        {{"7,7,1", "8,7,2", "7,8,1", "8,8,2"}, -1},
        {{"7,7,2", "8,7,1", "7,8,2"}, 1},
    };
    for (const Case& c : cases) {
        BrainProtocol brain;
        Lines input = {"START 15", "BOARD"};
        input.insert(input.end(), c.stones.begin(), c.stones.end());
        input.push_back("DONE");
        const Lines out = Feed(brain, input);
        ASSERT_EQ(out.size(), 2u);
        Position p;
        for (const std::string& stone : c.stones) {
            // Cuts at the last comma, so "8,7,2" yields the cell text "8,7"; the owner is then
            // read from the last character.
            const auto cell = ParseCell(stone.substr(0, stone.rfind(',')));
            ASSERT_TRUE(cell.has_value());
            // Stones are written straight into the cells here, so markCount and turn have to be
            // kept in step by hand.
            p.Field(*cell) = static_cast<std::int16_t>(stone.back() == '1' ? c.ownMark : -c.ownMark);
            ++p.markCount;
        }
        p.turn = static_cast<std::uint8_t>(c.ownMark == -1 ? 0 : 1);
        const std::optional<Cell> expected = SearchEngine{}.ChooseMove(p, 2).move;
        ASSERT_TRUE(expected);
        EXPECT_EQ(out[1], std::to_string(expected->x - 1) + "," + std::to_string(expected->y - 1));
        EXPECT_EQ(brain.CurrentPosition().Field(*expected), c.ownMark);
    }
}

TEST(Brain, BadBoardsAreErrors) {
    // The first and fifth boards have one stone a side and the last has five a side, so the counts
    // are in order and only the named defect can cause the refusal. In the last one the brain's
    // stones fill 3,3 to 7,3, five in a row, while the opponent's stand apart.
    const std::vector<Lines> boards = {
        {"7,7,1", "7,7,2"},            // one cell twice
        {"7,7,1", "8,8,1"},            // two own against none
        {"7,7,1", "8,8,3"},            // unknown owner
        {"7,7"},                       // no owner
        {"15,7,1", "1,1,2"},           // off the board
        {"3,3,1", "4,3,1", "5,3,1", "6,3,1", "7,3,1", "1,1,2", "1,3,2", "1,5,2", "1,7,2", "1,9,2"},   // over
    };
    for (const Lines& stones : boards) {
        BrainProtocol brain;
        Lines input = {"START 15", "BOARD"};
        input.insert(input.end(), stones.begin(), stones.end());
        input.push_back("DONE");
        const Lines out = Feed(brain, input);
        ASSERT_EQ(out.size(), 2u) << stones[0];
        EXPECT_TRUE(IsError(out[1])) << out[1];
        EXPECT_EQ(brain.CurrentPosition().markCount, 0);
        // The brain goes on: a turn after the bad board is answered.
        EXPECT_FALSE(IsError(Feed(brain, {"TURN 0,0"}).at(0)));
    }
}

TEST(Brain, EndStopsEvenInsideBoard) {
    struct Case {
        const char* name;
        Lines input;
    };
    const std::vector<Case> cases = {
        {"before START", {"END"}},
        {"empty BOARD", {"START 15", "BOARD", "END"}},
        {"BOARD with stones", {"START 15", "BOARD", "7,7,1", "8,8,2", "end\r"}},
        {"BOARD after a bad line", {"START 15", "BOARD", "x,y,1", "END"}},
    };
    for (const Case& c : cases) {
        BrainProtocol brain;
        const Lines out = Feed(brain, c.input);
        EXPECT_TRUE(brain.Finished()) << c.name;
        EXPECT_EQ(out.size(), c.input.size() > 1 ? 1u : 0u) << c.name;   // only START's OK
        // Stones listed before END must not show in the position, since the list was not closed by
        // DONE.
        EXPECT_EQ(brain.CurrentPosition().markCount, 0) << c.name;
    }
}

TEST(Brain, TakebackLiftsOnlyTheLastMove) {
    struct Case {
        const char* name;
        Lines setup;
        Lines movesBeforeAnswer;   // in the order they were played
    };
    const std::vector<Case> cases = {
        {"played", {"BEGIN", "TURN 8,8"}, {"7,7", "8,8"}},
        {"from BOARD", {"BOARD", "7,7,1", "8,8,2", "9,9,1", "10,10,2", "DONE"}, {"7,7", "8,8", "9,9", "10,10"}},
    };
    for (const Case& c : cases) {
        BrainProtocol brain;
        Lines input = {"START 15"};
        input.insert(input.end(), c.setup.begin(), c.setup.end());
        Lines order = c.movesBeforeAnswer;
        // The brain's answer is the last move and already has the x,y form that TAKEBACK takes.
        // The loop then undoes the game from its end, from three or five stones down to none.
        order.push_back(Feed(brain, input).back());
        while (!order.empty()) {
            // The first stone is the last mover's colour every other step, but never the last move.
            if (order.size() > 1) {
                // With one stone left the first is also the last and would be lifted, hence the
                // guard on the size.
                EXPECT_TRUE(IsError(brain.Handle("TAKEBACK " + order.front()).at(0))) << c.name << " " << order.size();
            }
            EXPECT_EQ(brain.Handle("TAKEBACK " + order.back()), Lines{"OK"}) << c.name << " " << order.back();
            order.pop_back();
        }
        EXPECT_EQ(brain.CurrentPosition().markCount, 0) << c.name;
        EXPECT_EQ(brain.CurrentPosition().turn, 0) << c.name;
    }
}

// A BOARD listed against the order of play: its last line is the side to move's stone, which
// no move of the game can have been last. After the answer is taken back it stays, and so does
// the side to move.
TEST(Brain, TakebackRefusesABoardStoneOfTheSideToMove) {
    BrainProtocol brain;
    // One stone each makes the brain X: 7,7 is O's and 8,8 is X's, with X to move again once the
    // answer is lifted.
    const Lines out = Feed(brain, {"START 15", "BOARD", "7,7,2", "8,8,1", "DONE"});
    ASSERT_EQ(out.size(), 2u);
    ASSERT_FALSE(IsError(out[1])) << out[1];
    EXPECT_EQ(brain.Handle("TAKEBACK " + out[1]), Lines{"OK"});
    const Lines refused = brain.Handle("TAKEBACK 8,8");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(IsError(refused[0])) << refused[0];
    EXPECT_EQ(brain.CurrentPosition().markCount, 2);
    EXPECT_EQ(brain.CurrentPosition().Field({9, 9}), -1);   // the engine's own stone, X
    EXPECT_EQ(brain.CurrentPosition().turn, 0);
}

TEST(Brain, OnlyFreestyleRule) {
    struct Case {
        const char* line;
        bool refused;
    };
    // An accepted rule line draws no answer at all, a refused one exactly one ERROR. No START is
    // sent, so INFO has to work before it.
    const std::vector<Case> cases = {
        {"INFO rule 0", false}, {"info RULE 0\r", false}, {"INFO rule 1", true}, {"INFO rule 2", true},
        {"INFO rule 4", true},  {"INFO rule 5", true},     {"INFO rule", true},   {"INFO rule x", true},
    };
    for (const Case& c : cases) {
        BrainProtocol brain;
        const Lines out = brain.Handle(c.line);
        ASSERT_EQ(out.size(), c.refused ? 1u : 0u) << c.line;
        if (c.refused) {
            EXPECT_TRUE(IsError(out[0])) << c.line << ": " << out[0];
        }
    }
}

TEST(Brain, TakebackRestartAboutInfoEnd) {
    BrainProtocol brain;
    Lines out = Feed(brain, {"START 15", "BEGIN", "TAKEBACK 7,7", "TAKEBACK 7,7", "TAKEBACK 1,1"});
    EXPECT_EQ(out[2], "OK");
    EXPECT_TRUE(IsError(out[3]));
    EXPECT_TRUE(IsError(out[4]));
    EXPECT_EQ(brain.CurrentPosition().markCount, 0);
    EXPECT_EQ(brain.CurrentPosition().turn, 0);
    out = Feed(brain, {"TURN 3,3", "RESTART"});
    EXPECT_EQ(out.back(), "OK");
    EXPECT_EQ(brain.CurrentPosition().markCount, 0);
    // max_memory is taken without an answer, so four lines give three answers. Level 7 is refused
    // and the brain stays on 2.
    out = Feed(brain, {"ABOUT", "INFO max_memory 100", "INFO tumik_level 7", "FOO bar"});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].rfind("name=\"Tumik\", version=\"1.0\", author=\"Tumik developers\", country=", 0), 0u);
    EXPECT_TRUE(IsError(out[1]));
    EXPECT_EQ(brain.Level(), 2);
    EXPECT_EQ(out[2].rfind("UNKNOWN", 0), 0u);
    EXPECT_FALSE(brain.Finished());
    EXPECT_TRUE(Feed(brain, {"END"}).empty());
    EXPECT_TRUE(brain.Finished());
}

}  // namespace

}  // namespace tumik
