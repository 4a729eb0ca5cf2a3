// A scratch folder, a recorded presentation and a game state to compare.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/scratch.h"
#include "ui/record_dialogs.h"
#include "support/recorder.h"
#include "support/text_files.h"

namespace tumik {

namespace fs = std::filesystem;

// Holds copies, so a snapshot keeps its values while the game is played on or replaced by a load.
struct GameSnapshot {
    std::int32_t x, o, phase;
    bool panelShowsX, over;
    std::int16_t winner;
    std::vector<MovePair> moves;
    Position pos;

    static GameSnapshot Of(const GameState& g) {
        // The values are matched to the fields by position. The first three share one type, so a
        // changed order there would still compile and mix them up.
        return {g.record.xPlayer, g.record.oPlayer, g.phase, g.panelShowsX, g.gameOver, g.winner, g.record.moves, g.position};
    }
};

inline void ExpectSameGame(const GameSnapshot& a, const GameSnapshot& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.o, b.o);
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.panelShowsX, b.panelShowsX);
    EXPECT_EQ(a.over, b.over);
    EXPECT_EQ(a.winner, b.winner);
    // Must stop here on a difference, because the loop below indexes both lists by the first one's
    // size. An ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.moves.size(), b.moves.size());
    for (size_t i = 0; i < a.moves.size(); ++i) {
        const MovePair &p = a.moves[i], &q = b.moves[i];
        EXPECT_TRUE(p.xHalf == q.xHalf && p.oHalf == q.oHalf && p.number == q.number)
            << "pair " << i + 1;
    }
    EXPECT_EQ(a.pos.markCount, b.pos.markCount);
    EXPECT_EQ(a.pos.turn, b.pos.turn);
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) ASSERT_EQ(a.pos.Field({x, y}), b.pos.Field({x, y})) << y << "," << x;
}

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeScratchFolder("tumik-record-");
        FreshGame(game);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Plays moves through the game as if both sides were human, then sets the real types.
    void Play(PlayerType xType, PlayerType oType, const std::vector<Cell>& moves) {
        game.record.Init(Human, Human);
        StartNewGame(flow);
        for (const Cell& T : moves) PlayHumanMove(flow, T);
        game.record.xPlayer = xType;
        game.record.oPlayer = oType;
        // Drops what playing the moves recorded, so a test sees only the calls and messages of its
        // own load or save.
        screen.calls.clear();
    }

    fs::path folder;
    GameState game;
    // The order of these members matters: screen is built on game, and flow on all three before
    // it, so flow must be created last and destroyed first.
    Recorder screen{game};
    SearchEngine engine;
    GameFlow flow{game, screen, engine};
};

}  // namespace tumik
