#include "game/game.h"

#include <cassert>
#include <cmath>

#include "ai/movegen.h"
#include "ai/search.h"

namespace tumik {

const std::array<float, 13> WindowOpenCurve = [] {
    std::array<float, 13> curve{};
    for (int i = 1; i <= 12; ++i)
        curve[i] = static_cast<float>((1 - std::cos(i * 7.5 * 3.14159265358979 / 180)) * 75 / 2);
    return curve;
}();

namespace {

void DrawAndPresent(Presentation& screen) {
    screen.DrawScene();
    screen.PresentScene();
}

// The search's redraws after its root moves.
class RedrawObserver : public SearchObserver {
public:
    RedrawObserver(GameState& game, Presentation& screen) : game_(game), screen_(screen) {}
    void OnRootProgress(int done, int total, bool pump) override {
        game_.progress = {done, total};
        // The first redraw may also take the hover highlight off the board; later ones
        // change only the progress bar, and compose and present nothing else.
        DrawAndPresent(screen_);
        if (pump) screen_.PumpEvents();
    }
    bool StopRequested() const override { return screen_.Ending(); }

private:
    GameState& game_;
    Presentation& screen_;
};

// Sounds and animates the new mark of the side to move, then records and plays it.
// The animation draws over a frame that does not hold the mark yet.
void PlaceMark(const GameFlow& flow, const Cell& cell) {
    GameState& game = flow.game;
    assert(game.position.CanTurn(cell));
    const bool xMoves = game.position.turn == 0;
    if (xMoves) {
        flow.screen.PlaySoundX();
        flow.screen.AnimateNewX(cell);
    } else {
        flow.screen.PlaySoundO();
        flow.screen.AnimateNewO(cell);
    }
    PlayAndRecord(game.record, game.position, cell);
}

// The panel marks the side to move; only the end of a game leaves it on the last mover.
void ShowSideToMove(GameState& game) { game.panelShowsX = game.position.turn == 0; }

void EndGame(const GameFlow& flow, const EndResult& end) {
    GameState& game = flow.game;
    SetWinnerFrom(game, end);
    game.phase = PhaseGameOver;
    game.gameOver = true;
    flow.screen.PlayGameEndSound();
    DrawAndPresent(flow.screen);
}

// PlaceMark and the end test after it. True when the mark ended the game; otherwise the
// other side is to move.
bool PlaceMarkAndTestEnd(const GameFlow& flow, const Cell& cell) {
    PlaceMark(flow, cell);
    const EndResult end = flow.game.position.CheckEnd();
    if (end.Over()) {
        EndGame(flow, end);
        return true;
    }
    ShowSideToMove(flow.game);
    return false;
}

// A new move makes what was taken back another line of play.
void ForgetTakenBack(GameState& game) { game.takenBack.clear(); }

// The side to move and the end of the game from game.position just rebuilt from the record,
// shown from the end of the moves list.
void ShowRebuiltPosition(const GameFlow& flow) {
    GameState& game = flow.game;
    ShowSideToMove(game);
    const EndResult end = game.position.CheckEnd();
    game.gameOver = end.Over();
    if (game.gameOver) SetWinnerFrom(game, end);
    game.phase = game.gameOver ? PhaseGameOver : PhaseHumanMove;
    flow.screen.ResetMovesListScroll();
    DrawAndPresent(flow.screen);
}

// Removes the last count halves of the record, each kept for Redo, and shows the position
// of what remains.
void TakeBackHalves(const GameFlow& flow, int count) {
    GameState& game = flow.game;
    auto& moves = game.record.moves;
    for (int i = 0; i < count; ++i) {
        std::optional<Cell>* half = &moves.back().xHalf;
        if (!*half) {
            // O has just moved: the last pair is the empty one opened after O's half.
            moves.pop_back();
            half = &moves.back().oHalf;
        }
        game.takenBack.push_back(**half);
        half->reset();
    }
    ReplayRecord(game.record, game.position);
    ShowRebuiltPosition(flow);
}

// The computer's move for the side to move. True when the turns end here: the move
// ended the game, or the program is ending and nothing is played.
bool ComputerAnswers(const GameFlow& flow) {
    GameState& game = flow.game;
    Presentation& screen = flow.screen;
    if (screen.Ending()) return true;
    // For X the thinking phase shows in the frame drawn before the search; for O it
    // starts with the search itself.
    if (game.position.turn == 0) game.phase = PhaseThinking;
    DrawAndPresent(screen);
    screen.PumpEvents();
    if (screen.Ending()) return true;
    const Cell cell = ChooseAIMove(flow);
    if (screen.Ending()) return true;
    ForgetTakenBack(game);
    return PlaceMarkAndTestEnd(flow, cell);
}


}  // namespace

PlayerType PlayerToMove(const GameRecord& record, const Position& position) {
    return position.turn == 0 ? record.xPlayer : record.oPlayer;
}

PlayerType PlayerToMove(const GameState& game) { return PlayerToMove(game.record, game.position); }

void InitGame(const GameFlow& flow) {
    ResetGame(flow.game);
    InitAITables();
    Presentation& screen = flow.screen;
    screen.InitInterface();
    screen.InitMusic();
    screen.InitSound();
    // Last, so the settings file overrides the defaults of ResetGame.
    screen.LoadSettings();
}

void ResetGame(GameState& game) {
    game = GameState{};
    game.record.Init(Human, AIMedium);
}

void StartNewGame(const GameFlow& flow) {
    GameState& game = flow.game;
    ForgetTakenBack(game);
    game.position.Clear();
    game.record.Init(game.record.xPlayer, game.record.oPlayer);
    DrawAndPresent(flow.screen);
    game.gameOver = false;
    ShowSideToMove(game);
    if (game.record.xPlayer != Human) ComputerOpens(flow);
    game.phase = PhaseHumanMove;
}

void AwaitHumanMove(const GameFlow& flow) {
    flow.screen.ResetMovesListScroll();
    DrawAndPresent(flow.screen);
    flow.game.phase = PhaseHumanMove;
}

void ComputerOpens(const GameFlow& flow) {
    // No end test: one mark cannot end a game.
    const Cell cell = ChooseAIMove(flow);
    if (flow.screen.Ending()) return;
    ForgetTakenBack(flow.game);
    PlaceMark(flow, cell);
    ShowSideToMove(flow.game);
}

void PlayHumanMove(const GameFlow& flow, const Cell& cell) {
    ForgetTakenBack(flow.game);
    flow.screen.ResetMovesListScroll();
    if (PlaceMarkAndTestEnd(flow, cell)) return;
    DrawAndPresent(flow.screen);
    flow.screen.PumpEvents();
    if (PlayerToMove(flow.game) != Human && ComputerAnswers(flow)) return;
    AwaitHumanMove(flow);
}

void TakeBack(const GameFlow& flow) {
    GameState& game = flow.game;
    const int halves = game.position.markCount;
    // One mark, or two when one would leave a computer to move against a human, so that
    // a human always moves next. A lone computer opening stays.
    const bool xToMoveAfterOne = (halves - 1) % 2 == 0;
    const PlayerType next = xToMoveAfterOne ? game.record.xPlayer : game.record.oPlayer;
    const PlayerType other = xToMoveAfterOne ? game.record.oPlayer : game.record.xPlayer;
    const int count = next != Human && other == Human ? 2 : 1;
    if (count > halves) return;
    TakeBackHalves(flow, count);
}

void TakeBackTo(const GameFlow& flow, int marks) {
    GameState& game = flow.game;
    assert(marks >= 0 && marks <= game.position.markCount);
    assert((marks % 2 == 0 ? game.record.xPlayer : game.record.oPlayer) == Human);
    if (marks == game.position.markCount) return;
    TakeBackHalves(flow, game.position.markCount - marks);
}

bool CanRedo(const GameState& game) { return !game.gameOver && !game.takenBack.empty(); }

void Redo(const GameFlow& flow) {
    GameState& game = flow.game;
    if (!CanRedo(game)) return;
    flow.screen.ResetMovesListScroll();
    do {
        const Cell cell = game.takenBack.back();
        game.takenBack.pop_back();
        if (PlaceMarkAndTestEnd(flow, cell)) return;
        // Each mark is shown before the next one comes, as after a human move.
        DrawAndPresent(flow.screen);
        flow.screen.PumpEvents();
        if (flow.screen.Ending()) return;
    } while (!game.takenBack.empty() && PlayerToMove(game) != Human);
    AwaitHumanMove(flow);
}

void ContinueAfterLoad(const GameFlow& flow) {
    GameState& game = flow.game;
    if (game.gameOver || game.phase != PhaseHumanMove || PlayerToMove(game) == Human) return;
    // Clicks that arrive while the answer is prepared must find the board closed.
    game.phase = PhaseThinking;
    if (!ComputerAnswers(flow)) AwaitHumanMove(flow);
}

void SetWinnerFrom(GameState& game, const EndResult& end) {
    assert(end.Over());
    game.winLine = end.line;
    game.winner = end.code == EndCode::Draw ? 0 : game.position.Field(*end.line.start);
}

void SettleReplayedGame(const GameFlow& flow) {
    ForgetTakenBack(flow.game);
    ShowRebuiltPosition(flow);
}

Cell ChooseAIMove(const GameFlow& flow) {
    GameState& game = flow.game;
    const PlayerType level = PlayerToMove(game);
    game.phase = PhaseThinking;
    RedrawObserver observer(game, flow.screen);
    const std::optional<Cell> move = flow.engine.ChooseMove(game.position, level, &observer).move;
    game.progress.done = 0;
    game.phase = PhaseHumanMove;
    assert(move);   // asked only while the game goes on
    return *move;
}

}  // namespace tumik
