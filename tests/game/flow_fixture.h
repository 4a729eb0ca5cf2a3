// A game played through the flow against the recording presentation, with a search engine
// of its own, the ways the game's tests set one up, and the games they start from.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/recorder.h"

namespace tumik {

// Cell is column first; these read as (column, row).
inline const std::vector<Cell> xFourInRow8 = {{4, 8}, {1, 1}, {5, 8}, {3, 1}, {6, 8}, {5, 1}, {7, 8}, {7, 1}};
// O holds row 3, columns 2..5, blocked by X at column 1; X to move.
inline const std::vector<Cell> oBlockedFour = {{1, 3}, {2, 3}, {10, 10}, {3, 3}, {14, 12}, {4, 3}, {2, 14}, {5, 3}};

// The flow holds references to the rest: neither is copied.
struct FlowGame {
    FlowGame() { FreshGame(game); }
    FlowGame(const FlowGame&) = delete;
    FlowGame& operator=(const FlowGame&) = delete;

    // Sets the player types and starts a game with them.
    void NewGame(PlayerType xType, PlayerType oType) {
        game.record.Init(xType, oType);
        StartNewGame(flow);
    }
    // Plays moves as if both sides were human, then restores the player types.
    void PlayBoth(const std::vector<Cell>& moves) {
        const auto x = game.record.xPlayer, o = game.record.oPlayer;
        game.record.xPlayer = game.record.oPlayer = Human;
        for (const Cell& cell : moves) PlayHumanMove(flow, cell);
        game.record.xPlayer = x;
        game.record.oPlayer = o;
    }
    // A new game between xType and oType: moves played first as if both sides were human,
    // then clicks with the real player types.
    void Play(PlayerType xType, PlayerType oType, const std::vector<Cell>& bothHuman, const std::vector<Cell>& clicks) {
        NewGame(xType, oType);
        PlayBoth(bothHuman);
        for (const Cell& cell : clicks) PlayHumanMove(flow, cell);
    }

    GameState game;
    Recorder screen{game};
    SearchEngine engine;
    GameFlow flow{game, screen, engine};
};

// The same as a test fixture.
class FlowTest : public ::testing::Test, public FlowGame {};

}  // namespace tumik
