#include "game/game.h"

#include <cmath>

#include "ai/movegen.h"
#include "ai/search.h"
#include "game/presentation.h"

c_Position Position;
c_MoveList MoveList;
std::int32_t GamePhase = PhaseHumanMove;
bool XToMove = true;
bool GameOver = false;
std::int16_t Winner = 0;
std::array<std::string, 4> PlayerTypeNames;
std::array<float, 13> WindowOpenCurve{};

namespace {

// The search's redraws after its root moves.
class RedrawObserver : public SearchObserver {
public:
    void OnRootProgress(bool pump) override {
        Screen().DrawScene();
        Screen().PresentScene();
        if (pump) Screen().PumpEvents();
    }
    bool StopRequested() const override { return Screen().Ending(); }
};

std::int32_t PlayerToMove(const c_Position& pos) { return pos.Turn == 0 ? MoveList.KrestPlayer : MoveList.NolPlayer; }

void DrawAndPresent() {
    Screen().DrawScene();
    Screen().PresentScene();
}

// Sounds and animates the new mark of the side to move, then records and plays it.
// The animation draws over a frame that does not hold the mark yet.
void PlaceMark(int y, int x) {
    const bool xMoves = XToMove;
    if (xMoves) {
        Screen().PlaySoundX();
        Screen().AnimateNewX(y, x);
    } else {
        Screen().PlaySoundO();
        Screen().AnimateNewO(y, x);
    }
    // AddTurn reads Position.Turn, so it must see the position before the move.
    MoveList.AddTurn(Position, y, x);
    Position.MakeFrom(Position, c_Turn{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    if (!xMoves) MoveList.AddMove();
}

void EndGame(int r) {
    SetWinnerFrom(r);
    GamePhase = PhaseGameOver;
    GameOver = true;
    Screen().PlayGameEndSound();
    DrawAndPresent();
}

// The computer's move for the side to move. True when the turns end here: the move
// ended the game, or the program is ending and nothing is played.
bool ComputerAnswers() {
    if (Screen().Ending()) return true;
    // For X the thinking phase shows in the frame drawn before the search; for O it
    // starts with the search itself.
    if (XToMove) GamePhase = PhaseThinking;
    DrawAndPresent();
    Screen().PumpEvents();
    if (Screen().Ending()) return true;
    const c_Turn T = ChooseAIMove();
    if (Screen().Ending()) return true;
    PlaceMark(T.y, T.x);
    const int r = Position.CheckEnd();
    if (r != 0) {
        EndGame(r);
        return true;
    }
    XToMove = !XToMove;
    return false;
}


}  // namespace

void InitGame() {
    ResetGame();
    InitAITables();
    Screen().InitInterface();
    Screen().InitMusic();
    InitTables();
    Screen().InitSound();
    // Last, so the settings file overrides the defaults of ResetGame.
    Screen().LoadOptions();
}

void ResetGame() {
    GamePhase = PhaseHumanMove;
    XToMove = true;
    MoveList.Init(Human, AIMedium);
    Position.Clear();
}

void InitTables() {
    PlayerTypeNames = {"AI easy", "AI medium", "AI strong", "Human"};
    GameOver = false;
    for (int i = 1; i <= 12; ++i)
        WindowOpenCurve[i] = static_cast<float>((1 - std::cos(i * 7.5 * 3.14159265358979 / 180)) * 75 / 2);
}

void StartNewGame() {
    Position.Clear();
    MoveList.Init(MoveList.KrestPlayer, MoveList.NolPlayer);
    DrawAndPresent();
    GameOver = false;
    XToMove = true;
    if (MoveList.KrestPlayer != Human) ComputerOpens();
    GamePhase = PhaseHumanMove;
}

void AwaitHumanMove() {
    Screen().ResetMovesListScroll();
    DrawAndPresent();
    GamePhase = PhaseHumanMove;
}

void ComputerOpens() {
    // No end test: one mark cannot end a game.
    const c_Turn T = ChooseAIMove();
    if (Screen().Ending()) return;
    PlaceMark(T.y, T.x);
    XToMove = false;
}

void PlayHumanMove(int y, int x) {
    Screen().ResetMovesListScroll();
    PlaceMark(y, x);
    const int r = Position.CheckEnd();
    if (r != 0) {
        EndGame(r);
        return;
    }
    XToMove = !XToMove;
    DrawAndPresent();
    Screen().PumpEvents();
    if (PlayerToMove(Position) != Human && ComputerAnswers()) return;
    AwaitHumanMove();
}

void TakeBack() {
    const int halves = Position.Bused;
    // One mark, or two when one would leave a computer to move against a human, so that
    // a human always moves next. A lone computer opening stays.
    const bool xToMoveAfterOne = (halves - 1) % 2 == 0;
    const std::int32_t next = xToMoveAfterOne ? MoveList.KrestPlayer : MoveList.NolPlayer;
    const std::int32_t other = xToMoveAfterOne ? MoveList.NolPlayer : MoveList.KrestPlayer;
    const int count = next != Human && other == Human ? 2 : 1;
    if (count > halves) return;

    auto& moves = MoveList.Moves;
    for (int i = 0; i < count; ++i) {
        if (moves.back().xKrest == -1) {
            // O has just moved: the last pair is the empty one opened after O's half.
            moves.pop_back();
            moves.back().xNol = -1;
            moves.back().yNol = 0;
        } else {
            moves.back().xKrest = -1;
            moves.back().yKrest = 0;
        }
    }
    ReplayRecord(MoveList, Position);
    SettleReplayedGame();
}

void ContinueAfterLoad() {
    if (GameOver || GamePhase != PhaseHumanMove || PlayerToMove(Position) == Human) return;
    // Clicks that arrive while the answer is prepared must find the board closed.
    GamePhase = PhaseThinking;
    if (!ComputerAnswers()) AwaitHumanMove();
}

void SetWinnerFrom(int r) {
    Winner = r == 2 ? 0 : Position.Field(WinStartY, WinStartX);
}

void SettleReplayedGame() {
    XToMove = Position.Turn == 0;
    const int r = Position.CheckEnd();
    GameOver = r != 0;
    if (GameOver) SetWinnerFrom(r);
    GamePhase = GameOver ? PhaseGameOver : PhaseHumanMove;
    Screen().ResetMovesListScroll();
    DrawAndPresent();
}

int ReplayRecord(const c_MoveList& list, c_Position& pos) {
    pos.Clear();
    for (const c_Move& m : list.Moves) {
        const c_Turn halves[2] = {{m.xKrest, m.yKrest}, {m.xNol, m.yNol}};
        for (const c_Turn& T : halves) {
            if (T.x == -1) continue;
            if (!pos.CanTurn(T) || pos.CheckEnd() != 0) return m.Number;
            pos.MakeFrom(pos, T);
        }
    }
    return 0;
}

c_Turn ChooseAIMove() {
    const std::int32_t level = PlayerToMove(Position);
    GamePhase = PhaseThinking;
    RedrawObserver observer;
    const c_Turn T = ChooseAIMove(Position, level, &observer);
    GamePhase = PhaseHumanMove;
    return T;
}
