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

namespace fs = std::filesystem;

struct GameSnapshot {
    std::int32_t x, o, phase;
    bool xToMove, over;
    std::int16_t winner;
    std::vector<c_Move> moves;
    c_Position pos;

    static GameSnapshot Of(const GameState& g) {
        return {g.MoveList.XPlayer, g.MoveList.OPlayer, g.Phase, g.XToMove, g.GameOver, g.Winner, g.MoveList.Moves, g.Position};
    }
};

inline void ExpectSameGame(const GameSnapshot& a, const GameSnapshot& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.o, b.o);
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.xToMove, b.xToMove);
    EXPECT_EQ(a.over, b.over);
    EXPECT_EQ(a.winner, b.winner);
    ASSERT_EQ(a.moves.size(), b.moves.size());
    for (size_t i = 0; i < a.moves.size(); ++i) {
        const c_Move &p = a.moves[i], &q = b.moves[i];
        EXPECT_TRUE(p.XHalf.x == q.XHalf.x && p.XHalf.y == q.XHalf.y && p.OHalf.x == q.OHalf.x && p.OHalf.y == q.OHalf.y &&
                    p.Number == q.Number)
            << "pair " << i + 1;
    }
    EXPECT_EQ(a.pos.MarkCount, b.pos.MarkCount);
    EXPECT_EQ(a.pos.Turn, b.pos.Turn);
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
    void Play(PlayerType xType, PlayerType oType, const std::vector<c_Turn>& moves) {
        game.MoveList.Init(Human, Human);
        StartNewGame(game);
        for (const c_Turn& T : moves) PlayHumanMove(game, T);
        game.MoveList.XPlayer = xType;
        game.MoveList.OPlayer = oType;
        screen.calls.clear();
    }

    fs::path folder;
    GameState game;
    Recorder screen{game};
};
