// The game's state and the road of a move through the game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/search.h"
#include "game/presentation.h"
#include "model/movelist.h"
#include "model/position.h"

namespace tumik {

enum GamePhaseCode : std::int32_t { PhaseGameOver = 0, PhaseHumanMove = 1, PhaseThinking = 2, PhaseAnimation = 3 };

// The root moves the computer's search has done of its total; done is 0 between searches,
// total stays that of the last search.
struct SearchProgress {
    int done = 0;
    int total = 0;
};

// Everything the flow keeps about the game being played.
struct GameState {
    Position position;
    GameRecord record;
    GamePhaseCode phase = PhaseHumanMove;
    // The side the player panel marks as the one to move: Position::turn's side while the
    // game goes on; the move that ends a game leaves it on the side that made that move.
    bool panelShowsX = true;
    bool gameOver = false;
    std::int16_t winner = 0;   // -1 X won, +1 O won, 0 draw; set when the game ends
    WinningLine winLine;       // where the end test of Position stopped when the game ended
    SearchProgress progress;
    // The halves taken back since the last new move, the latest taken back first, so the
    // next one to play again is the last.
    std::vector<Cell> takenBack;
};

// What the flow of a move works on: the game, the presentation it is seen and heard
// through, and the engine the computer thinks with. Their owner hands this out.
struct GameFlow {
    GameState& game;
    Presentation& screen;
    SearchEngine& engine;
};

extern const std::array<float, 13> WindowOpenCurve;        // pop-up offsets by step 1..12

// The player type of the side to move in position, by the players of record.
PlayerType PlayerToMove(const GameRecord& record, const Position& position);
// The same for game.position.
PlayerType PlayerToMove(const GameState& game);

void InitGame(const GameFlow& flow);
// A new game between a human X and "AI medium" O.
void ResetGame(GameState& game);
void StartNewGame(const GameFlow& flow);
// X, played by the computer, opens the game: searched, sounded, animated and recorded.
void ComputerOpens(const GameFlow& flow);
// The end of a turn: the moves list scrolled to its end, the frame shown, and the board
// open for the next human move.
void AwaitHumanMove(const GameFlow& flow);
void PlayHumanMove(const GameFlow& flow, const Cell& cell);
// Takes back the last mark, and the one before it when the computer would be left to
// move against a human; what it removes can be played again by Redo.
void TakeBack(const GameFlow& flow);
// Takes back every mark after the first marks of the record at once, with one frame, leaving
// what repeated TakeBack would: the same record, position and halves to play again by Redo.
// A human must be the side to move after those marks.
void TakeBackTo(const GameFlow& flow, int marks);
// True while the game goes on and a take back left something to play again.
bool CanRedo(const GameState& game);
// Plays the taken-back halves again in their order, sounded and animated, up to the next
// human turn, so a computer's answer comes back with the move it answered. Does nothing
// unless CanRedo.
void Redo(const GameFlow& flow);
// Lets the computer move when a loaded game leaves it to move; does nothing while a
// human is to move or the game is over.
void ContinueAfterLoad(const GameFlow& flow);

// game.winner and game.winLine from an end result of game.position that is over.
void SetWinnerFrom(GameState& game, const EndResult& end);
// After game.position was rebuilt from a record that replaces the game: the side to move
// and the end of the game follow from it, nothing can be redone, and the frame shows it
// from the end of the moves list.
void SettleReplayedGame(const GameFlow& flow);

// The computer's move for the side to move in game.position, at the level game.record
// gives it. game.phase is PhaseThinking while it searches and PhaseHumanMove when it
// returns; the search redraws through the presentation after every root move.
Cell ChooseAIMove(const GameFlow& flow);

}  // namespace tumik
