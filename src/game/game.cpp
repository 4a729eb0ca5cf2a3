#include "game/game.h"

#include <cassert>
#include <cmath>

#include "ai/movegen.h"
#include "ai/search.h"
#include "game/presentation.h"

namespace tumik {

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
        game_.progress = {done, total};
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
void PlaceMark(GameState& game, const Cell& cell) {
    assert(game.position.CanTurn(cell));
    const bool xMoves = game.position.turn == 0;
    if (xMoves) {
        Screen().PlaySoundX();
        Screen().AnimateNewX(cell);
    } else {
        Screen().PlaySoundO();
        Screen().AnimateNewO(cell);
    }
    // AddTurn reads Position.turn, so it must see the position before the move.
    game.record.AddTurn(game.position, cell);
    game.position.MakeFrom(game.position, cell);
    if (!xMoves) game.record.AddMove();
}

// The panel marks the side to move; only the end of a game leaves it on the last mover.
void ShowSideToMove(GameState& game) { game.panelShowsX = game.position.turn == 0; }

void EndGame(GameState& game, const EndResult& end) {
    SetWinnerFrom(game, end);
    game.phase = PhaseGameOver;
    game.gameOver = true;
    Screen().PlayGameEndSound();
    DrawAndPresent();
}

// PlaceMark and the end test after it. True when the mark ended the game; otherwise the
// other side is to move.
bool PlaceMarkAndTestEnd(GameState& game, const Cell& cell) {
    PlaceMark(game, cell);
    const EndResult end = game.position.CheckEnd();
    if (end.Over()) {
        EndGame(game, end);
        return true;
    }
    ShowSideToMove(game);
    return false;
}

// A new move makes what was taken back another line of play.
void ForgetTakenBack(GameState& game) { game.takenBack.clear(); }

// The side to move and the end of the game from a Position just rebuilt from MoveList,
// shown from the end of the moves list.
void ShowRebuiltPosition(GameState& game) {
    ShowSideToMove(game);
    const EndResult end = game.position.CheckEnd();
    game.gameOver = end.Over();
    if (game.gameOver) SetWinnerFrom(game, end);
    game.phase = game.gameOver ? PhaseGameOver : PhaseHumanMove;
    Screen().ResetMovesListScroll();
    DrawAndPresent();
}

// Removes the last count halves of the record, each kept for Redo, and shows the position
// of what remains.
void TakeBackHalves(GameState& game, int count) {
    auto& moves = game.record.moves;
    for (int i = 0; i < count; ++i) {
        Cell* half = &moves.back().xHalf;
        if (half->x == -1) {
            // O has just moved: the last pair is the empty one opened after O's half.
            moves.pop_back();
            half = &moves.back().oHalf;
        }
        game.takenBack.push_back(*half);
        *half = Cell{-1, 0};
    }
    ReplayRecord(game.record, game.position);
    ShowRebuiltPosition(game);
}

// The computer's move for the side to move. True when the turns end here: the move
// ended the game, or the program is ending and nothing is played.
bool ComputerAnswers(GameState& game) {
    if (Screen().Ending()) return true;
    // For X the thinking phase shows in the frame drawn before the search; for O it
    // starts with the search itself.
    if (game.position.turn == 0) game.phase = PhaseThinking;
    DrawAndPresent();
    Screen().PumpEvents();
    if (Screen().Ending()) return true;
    const Cell T = ChooseAIMove(game);
    if (Screen().Ending()) return true;
    ForgetTakenBack(game);
    return PlaceMarkAndTestEnd(game, T);
}


}  // namespace

PlayerType PlayerToMove(const GameState& game) {
    return game.position.turn == 0 ? game.record.xPlayer : game.record.oPlayer;
}

void InitGame(GameState& game) {
    ResetGame(game);
    InitAITables();
    Screen().InitInterface();
    Screen().InitMusic();
    Screen().InitSound();
    // Last, so the settings file overrides the defaults of ResetGame.
    Screen().LoadSettings();
}

void ResetGame(GameState& game) {
    game = GameState{};
    game.record.Init(Human, AIMedium);
}

void StartNewGame(GameState& game) {
    ForgetTakenBack(game);
    game.position.Clear();
    game.record.Init(game.record.xPlayer, game.record.oPlayer);
    DrawAndPresent();
    game.gameOver = false;
    ShowSideToMove(game);
    if (game.record.xPlayer != Human) ComputerOpens(game);
    game.phase = PhaseHumanMove;
}

void AwaitHumanMove(GameState& game) {
    Screen().ResetMovesListScroll();
    DrawAndPresent();
    game.phase = PhaseHumanMove;
}

void ComputerOpens(GameState& game) {
    // No end test: one mark cannot end a game.
    const Cell T = ChooseAIMove(game);
    if (Screen().Ending()) return;
    ForgetTakenBack(game);
    PlaceMark(game, T);
    ShowSideToMove(game);
}

void PlayHumanMove(GameState& game, const Cell& cell) {
    ForgetTakenBack(game);
    Screen().ResetMovesListScroll();
    if (PlaceMarkAndTestEnd(game, cell)) return;
    DrawAndPresent();
    Screen().PumpEvents();
    if (PlayerToMove(game) != Human && ComputerAnswers(game)) return;
    AwaitHumanMove(game);
}

void TakeBack(GameState& game) {
    const int halves = game.position.markCount;
    // One mark, or two when one would leave a computer to move against a human, so that
    // a human always moves next. A lone computer opening stays.
    const bool xToMoveAfterOne = (halves - 1) % 2 == 0;
    const PlayerType next = xToMoveAfterOne ? game.record.xPlayer : game.record.oPlayer;
    const PlayerType other = xToMoveAfterOne ? game.record.oPlayer : game.record.xPlayer;
    const int count = next != Human && other == Human ? 2 : 1;
    if (count > halves) return;
    TakeBackHalves(game, count);
}

void TakeBackTo(GameState& game, int marks) {
    assert(marks >= 0 && marks <= game.position.markCount);
    assert((marks % 2 == 0 ? game.record.xPlayer : game.record.oPlayer) == Human);
    if (marks == game.position.markCount) return;
    TakeBackHalves(game, game.position.markCount - marks);
}

bool CanRedo(const GameState& game) { return !game.gameOver && !game.takenBack.empty(); }

void Redo(GameState& game) {
    if (!CanRedo(game)) return;
    Screen().ResetMovesListScroll();
    do {
        const Cell T = game.takenBack.back();
        game.takenBack.pop_back();
        if (PlaceMarkAndTestEnd(game, T)) return;
        // Each mark is shown before the next one comes, as after a human move.
        DrawAndPresent();
        Screen().PumpEvents();
        if (Screen().Ending()) return;
    } while (!game.takenBack.empty() && PlayerToMove(game) != Human);
    AwaitHumanMove(game);
}

void ContinueAfterLoad(GameState& game) {
    if (game.gameOver || game.phase != PhaseHumanMove || PlayerToMove(game) == Human) return;
    // Clicks that arrive while the answer is prepared must find the board closed.
    game.phase = PhaseThinking;
    if (!ComputerAnswers(game)) AwaitHumanMove(game);
}

void SetWinnerFrom(GameState& game, const EndResult& end) {
    assert(end.Over());
    game.winLine = end.line;
    game.winner = end.code == EndCode::Draw ? 0 : game.position.Field(end.line.start);
}

void SettleReplayedGame(GameState& game) {
    ForgetTakenBack(game);
    ShowRebuiltPosition(game);
}

Cell ChooseAIMove(GameState& game) {
    const PlayerType level = PlayerToMove(game);
    game.phase = PhaseThinking;
    RedrawObserver observer(game);
    const Cell T = ChooseAIMove(game.position, level, &observer).move;
    game.progress.done = 0;
    game.phase = PhaseHumanMove;
    return T;
}

}  // namespace tumik
