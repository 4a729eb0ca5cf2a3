// GameModule: the game state and the road of a move through the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/movelist.h"
#include "model/position.h"

enum GamePhaseCode : std::int32_t { PhaseGameOver = 0, PhaseHumanMove = 1, PhaseThinking = 2, PhaseAnimation = 3 };

extern c_Position Position;
extern c_MoveList MoveList;
extern std::int32_t GamePhase;     // see GamePhaseCode
extern bool XToMove;
extern bool GameOver;
extern std::int16_t Winner;        // -1 X won, +1 O won, 0 draw
extern WinningLine WinLine;        // where the end test of Position stopped when the game ended
// The root moves the computer's search has done of its total; done is 0 between searches,
// total stays that of the last search.
struct SearchProgress {
    int done = 0;
    int total = 0;
};
extern SearchProgress ComputerProgress;
extern std::array<std::string, 4> PlayerTypeNames;
extern std::array<float, 13> WindowOpenCurve;   // 1..12 used

void InitGame();
void ResetGame();
void InitTables();
void StartNewGame();
// X, played by the computer, opens the game: searched, sounded, animated and recorded.
void ComputerOpens();
// The end of a turn: the moves list scrolled to its end, the frame shown, and the board
// open for the next human move.
void AwaitHumanMove();
void PlayHumanMove(int y, int x);
void TakeBack();
// Lets the computer move when a loaded game leaves it to move; does nothing while a
// human is to move or the game is over.
void ContinueAfterLoad();

// Winner and WinLine from an end result of Position that is over.
void SetWinnerFrom(const EndResult& end);
// After Position was rebuilt from MoveList: the side to move and the end of the game
// follow from it, and the frame shows it from the end of the moves list.
void SettleReplayedGame();
// Clears pos and plays every recorded half of list into it in order. Returns 0 when all
// of them could be played, else the number of the pair whose move is off the board, on
// an occupied cell or after the game had ended; pos then holds the moves before it.
int ReplayRecord(const c_MoveList& list, c_Position& pos);

// The computer's move for the side to move in Position, at the level MoveList gives it.
// GamePhase is 2 while it searches and 1 when it returns; the search redraws through
// the presentation after every root move.
c_Turn ChooseAIMove();
