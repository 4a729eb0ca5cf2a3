#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/search.h"
#include "brain/protocol.h"

namespace {

using Lines = std::vector<std::string>;

// Feeds the lines and gathers every answer.
Lines Feed(BrainProtocol& brain, const Lines& input) {
    Lines out;
    for (const std::string& line : input)
        for (const std::string& answer : brain.Handle(line)) out.push_back(answer);
    return out;
}

bool IsError(const std::string& s) { return s.rfind("ERROR ", 0) == 0; }

TEST(BrainCell, Parses) {
    struct Case {
        const char* text;
        bool ok;
        int x, y;
    };
    const std::vector<Case> cases = {
        {"7,7", true, 7, 7},    {" 0 , 14 ", true, 0, 14}, {"14,0", true, 14, 0}, {"15,0", false, 0, 0},
        {"-1,3", false, 0, 0},  {"3", false, 0, 0},       {"a,b", false, 0, 0},  {"3,4x", false, 0, 0},
        {",4", false, 0, 0},    {"99999999999,1", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cell = ParseCell(c.text);
        ASSERT_EQ(cell.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_TRUE(cell->x == c.x && cell->y == c.y) << c.text;
        }
    }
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
    for (const char* line : {"BEGIN", "TURN 7,7", "BOARD", "RESTART", "TAKEBACK 7,7"}) {
        const Lines out = brain.Handle(line);
        ASSERT_EQ(out.size(), 1u) << line;
        EXPECT_TRUE(IsError(out[0])) << line;
    }
    EXPECT_EQ(brain.Position().Bused, 0);
}

TEST(Brain, BeginOpensInTheCentre) {
    BrainProtocol brain;
    EXPECT_EQ(Feed(brain, {"START 15\r", "begin\r"}), (Lines{"OK", "7,7"}));
    EXPECT_EQ(brain.Position().Field(8, 8), -1);
}

TEST(Brain, TurnAnswersAsTheComputerPlayer) {
    for (int level : {0, 1, 2}) {
        BrainProtocol brain;
        Feed(brain, {"START 15", "INFO tumik_level " + std::to_string(level), "INFO timeout_turn 5000"});
        EXPECT_EQ(brain.Level(), level);
        const Lines out = Feed(brain, {"TURN 7,7"});
        c_Position p;
        p.MakeFrom(p, c_Turn{8, 8});
        const c_Turn expected = ChooseAIMove(p, level).move;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], std::to_string(expected.x - 1) + "," + std::to_string(expected.y - 1));
        EXPECT_EQ(brain.Position().Bused, 2);
    }
}

TEST(Brain, BadTurnsAreErrors) {
    BrainProtocol brain;
    Feed(brain, {"START 15", "TURN 7,7"});
    for (const char* line : {"TURN 7,7", "TURN 15,3", "TURN 3", "TURN", "TURN x,y"}) {
        const Lines out = brain.Handle(line);
        ASSERT_EQ(out.size(), 1u) << line;
        EXPECT_TRUE(IsError(out[0])) << line;
    }
    EXPECT_EQ(brain.Position().Bused, 2);
}

TEST(Brain, BoardGivesTheSideToMove) {
    // Two own stones against two: the brain is X; one fewer: O. The answer is the
    // computer player's move in that position.
    struct Case {
        Lines stones;
        int ownMark;
    };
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
        c_Position p;
        for (const std::string& stone : c.stones) {
            const auto cell = ParseCell(stone.substr(0, stone.rfind(',')));
            ASSERT_TRUE(cell.has_value());
            p.Field(cell->y + 1, cell->x + 1) = static_cast<std::int16_t>(stone.back() == '1' ? c.ownMark : -c.ownMark);
            ++p.Bused;
        }
        p.Turn = static_cast<std::uint8_t>(c.ownMark == -1 ? 0 : 1);
        const c_Turn expected = ChooseAIMove(p, 2).move;
        EXPECT_EQ(out[1], std::to_string(expected.x - 1) + "," + std::to_string(expected.y - 1));
        EXPECT_EQ(brain.Position().Field(expected.y, expected.x), c.ownMark);
    }
}

TEST(Brain, BadBoardsAreErrors) {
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
        EXPECT_EQ(brain.Position().Bused, 0);
        // The brain goes on: a turn after the bad board is answered.
        EXPECT_FALSE(IsError(Feed(brain, {"TURN 0,0"}).at(0)));
    }
}

TEST(Brain, TakebackRestartAboutInfoEnd) {
    BrainProtocol brain;
    Lines out = Feed(brain, {"START 15", "BEGIN", "TAKEBACK 7,7", "TAKEBACK 7,7", "TAKEBACK 1,1"});
    EXPECT_EQ(out[2], "OK");
    EXPECT_TRUE(IsError(out[3]));
    EXPECT_TRUE(IsError(out[4]));
    EXPECT_EQ(brain.Position().Bused, 0);
    EXPECT_EQ(brain.Position().Turn, 0);
    out = Feed(brain, {"TURN 3,3", "RESTART"});
    EXPECT_EQ(out.back(), "OK");
    EXPECT_EQ(brain.Position().Bused, 0);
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
