#include "game/game.h"

#include <cassert>
#include <cmath>

#include "ai/movegen.h"
#include "ai/search.h"
#include "game/presentation.h"

const std::array<float, 13> WindowOpenCurve = [] {
    std::array<float, 13> curve{};
    for (int i = 1; i <= 12; ++i)
        curve[i] = static_cast<float>((1 - std::cos(i * 7.5 * 3.14159265358979 / 180)) * 75 / 2);
    return curve;
}();

namespace {

// The search's redraws after its root moves.
class RedrawObserver : public SearchObserver {
public:
    explicit RedrawObserver(GameState& game) : game_(game) {}
    void OnRootProgress(int done, int total, bool pump) override {
        game_.Progress = {done, total};
        Screen().DrawScene();
        // The first redraw may also take the hover highlight off the board; later ones
        // change only the progress bar and the status line.
        if (firstRedraw_) Screen().PresentScene();
        else Screen().PresentStatus();
        firstRedraw_ = false;
        if (pump) Screen().PumpEvents();
    }
    bool StopRequested() const override { return Screen().Ending(); }

private:
    GameState& game_;
    bool firstRedraw_ = true;
};

void DrawAndPresent() {
    Screen().DrawScene();
    Screen().PresentScene();
}

// Sounds and animates the new mark of the side to move, then records and plays it.
// The animation draws over a frame that does not hold the mark yet.
void PlaceMark(GameState& game, const c_Turn& cell) {
    assert(game.Position.CanTurn(cell));
    const bool xMoves = game.XToMove;
    if (xMoves) {
        Screen().PlaySoundX();
        Screen().AnimateNewX(cell);
    } else {
        Screen().PlaySoundO();
        Screen().AnimateNewO(cell);
    }
    // AddTurn reads Position.Turn, so it must see the position before the move.
    game.MoveList.AddTurn(game.Position, cell);
    game.Position.MakeFrom(game.Position, cell);
    if (!xMoves) game.MoveList.AddMove();
}

void EndGame(GameState& game, const EndResult& end) {
    SetWinnerFrom(game, end);
    game.Phase = PhaseGameOver;
    game.GameOver = true;
    Screen().PlayGameEndSound();
    DrawAndPresent();
}

// PlaceMark and the end test after it. True when the mark ended the game; otherwise the
// other side is to move.
bool PlaceMarkAndTestEnd(GameState& game, const c_Turn& cell) {
    PlaceMark(game, cell);
    const EndResult end = game.Position.CheckEnd();
    if (end.Over()) {
        EndGame(game, end);
        return true;
    }
    game.XToMove = !game.XToMove;
    return false;
}

// A new move makes what was taken back another line of play.
void ForgetTakenBack(GameState& game) { game.TakenBack.clear(); }

// The side to move and the end of the game from a Position just rebuilt from MoveList,
// shown from the end of the moves list.
void ShowRebuiltPosition(GameState& game) {
    game.XToMove = game.Position.Turn == 0;
    const EndResult end = game.Position.CheckEnd();
    game.GameOver = end.Over();
    if (game.GameOver) SetWinnerFrom(game, end);
    game.Phase = game.GameOver ? PhaseGameOver : PhaseHumanMove;
    Screen().ResetMovesListScroll();
    DrawAndPresent();
}

// The computer's move for the side to move. True when the turns end here: the move
// ended the game, or the program is ending and nothing is played.
bool ComputerAnswers(GameState& game) {
    if (Screen().Ending()) return true;
    // For X the thinking phase shows in the frame drawn before the search; for O it
    // starts with the search itself.
    if (game.XToMove) game.Phase = PhaseThinking;
    DrawAndPresent();
    Screen().PumpEvents();
    if (Screen().Ending()) return true;
    const c_Turn T = ChooseAIMove(game);
    if (Screen().Ending()) return true;
    ForgetTakenBack(game);
    return PlaceMarkAndTestEnd(game, T);
}


}  // namespace

PlayerType PlayerToMove(const GameState& game) {
    return game.Position.Turn == 0 ? game.MoveList.XPlayer : game.MoveList.OPlayer;
}

void InitGame(GameState& game) {
    ResetGame(game);
    InitAITables();
    Screen().InitInterface();
    Screen().InitMusic();
    Screen().InitSound();
    // Last, so the settings file overrides the defaults of ResetGame.
    Screen().LoadOptions();
}

void ResetGame(GameState& game) {
    game = GameState{};
    game.MoveList.Init(Human, AIMedium);
}

void StartNewGame(GameState& game) {
    ForgetTakenBack(game);
    game.Position.Clear();
    game.MoveList.Init(game.MoveList.XPlayer, game.MoveList.OPlayer);
    DrawAndPresent();
    game.GameOver = false;
    game.XToMove = true;
    if (game.MoveList.XPlayer != Human) ComputerOpens(game);
    game.Phase = PhaseHumanMove;
}

void AwaitHumanMove(GameState& game) {
    Screen().ResetMovesListScroll();
    DrawAndPresent();
    game.Phase = PhaseHumanMove;
}

void ComputerOpens(GameState& game) {
    // No end test: one mark cannot end a game.
    const c_Turn T = ChooseAIMove(game);
    if (Screen().Ending()) return;
    ForgetTakenBack(game);
    PlaceMark(game, T);
    game.XToMove = false;
}

void PlayHumanMove(GameState& game, const c_Turn& cell) {
    ForgetTakenBack(game);
    Screen().ResetMovesListScroll();
    if (PlaceMarkAndTestEnd(game, cell)) return;
    DrawAndPresent();
    Screen().PumpEvents();
    if (PlayerToMove(game) != Human && ComputerAnswers(game)) return;
    AwaitHumanMove(game);
}

void TakeBack(GameState& game) {
    const int halves = game.Position.MarkCount;
    // One mark, or two when one would leave a computer to move against a human, so that
    // a human always moves next. A lone computer opening stays.
    const bool xToMoveAfterOne = (halves - 1) % 2 == 0;
    const PlayerType next = xToMoveAfterOne ? game.MoveList.XPlayer : game.MoveList.OPlayer;
    const PlayerType other = xToMoveAfterOne ? game.MoveList.OPlayer : game.MoveList.XPlayer;
    const int count = next != Human && other == Human ? 2 : 1;
    if (count > halves) return;

    auto& moves = game.MoveList.Moves;
    for (int i = 0; i < count; ++i) {
        c_Turn* half = &moves.back().XHalf;
        if (half->x == -1) {
            // O has just moved: the last pair is the empty one opened after O's half.
            moves.pop_back();
            half = &moves.back().OHalf;
        }
        game.TakenBack.push_back(*half);
        *half = c_Turn{-1, 0};
    }
    ReplayRecord(game.MoveList, game.Position);
    ShowRebuiltPosition(game);
}

bool CanRedo(const GameState& game) { return !game.GameOver && !game.TakenBack.empty(); }

void Redo(GameState& game) {
    if (!CanRedo(game)) return;
    Screen().ResetMovesListScroll();
    do {
        const c_Turn T = game.TakenBack.back();
        game.TakenBack.pop_back();
        if (PlaceMarkAndTestEnd(game, T)) return;
        // Each mark is shown before the next one comes, as after a human move.
        DrawAndPresent();
        Screen().PumpEvents();
        if (Screen().Ending()) return;
    } while (!game.TakenBack.empty() && PlayerToMove(game) != Human);
    AwaitHumanMove(game);
}

void ContinueAfterLoad(GameState& game) {
    if (game.GameOver || game.Phase != PhaseHumanMove || PlayerToMove(game) == Human) return;
    // Clicks that arrive while the answer is prepared must find the board closed.
    game.Phase = PhaseThinking;
    if (!ComputerAnswers(game)) AwaitHumanMove(game);
}

void SetWinnerFrom(GameState& game, const EndResult& end) {
    assert(end.Over());
    game.WinLine = end.line;
    game.Winner = end.code == EndCode::Draw ? 0 : game.Position.Field(end.line.start);
}

void SettleReplayedGame(GameState& game) {
    ForgetTakenBack(game);
    ShowRebuiltPosition(game);
}

c_Turn ChooseAIMove(GameState& game) {
    const PlayerType level = PlayerToMove(game);
    game.Phase = PhaseThinking;
    RedrawObserver observer(game);
    const c_Turn T = ChooseAIMove(game.Position, level, &observer).move;
    game.Progress.done = 0;
    game.Phase = PhaseHumanMove;
    return T;
}
