// Learning from a game: where a side could have won by fours (every move a four, so that
// every answer is forced), what each mark did about it, and the hint for the side to move.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ai/fours.h"
#include "ai/search.h"
#include "model/movelist.h"
#include "model/position.h"

namespace tumik {

// The shortest win by fours of a position's side to move, as the finder saw it.
struct FoursLine {
    ai::FoursVerdict verdict = ai::FoursVerdict::None;
    int moves = 0;            // the mover's moves, the five included; 0 unless verdict is Win
    std::vector<Cell> cells;  // the mover's moves and the forced answers in turn, ending with the five
};

// The shortest win by fours for the side to move in position, which must hold no five.
FoursLine FindWinByFours(ai::FoursFinder& finder, const Position& position, const ai::FoursLimits& limits = {});

enum class MarkVerdict {
    Five,           // the mark made five
    Missed,         // the mover had a win by fours and the mark starts none
    Allows,         // after the mark the opponent has a win by fours
    MissedAllows,   // both
    Ok,
};

// "five", "missed", "allows", "missed,allows", "ok".
const char* MarkVerdictText(MarkVerdict verdict);

struct MarkAnalysis {
    Cell cell;
    bool byX = true;
    FoursLine before;   // the mover's win in the position before the mark
    MarkVerdict verdict = MarkVerdict::Ok;
};

// A win the finder could not decide (its budget ran out) counts neither as missed nor as
// allowed.
struct GameAnalysis {
    std::vector<MarkAnalysis> marks;   // in playing order
    bool xToMove = true;               // after the last mark
    FoursLine end;                     // the side to move's win then; none once the game is over
};

// Told after each mark with the marks analysed and their total; false stops the analysis,
// which then holds only the marks done so far.
using AnalysisProgress = std::function<bool(int done, int total)>;

// Every mark of record, which must replay in full (ReplayRecord gives 0).
GameAnalysis AnalyseGame(const GameRecord& record, const ai::FoursLimits& limits = {},
                         const AnalysisProgress& progress = nullptr);
// The same with a finder the caller keeps (each of its searches starts afresh).
GameAnalysis AnalyseGame(ai::FoursFinder& finder, const GameRecord& record, const ai::FoursLimits& limits = {},
                         const AnalysisProgress& progress = nullptr);

// What the hint suggests, by the first rule that gives a cell.
enum class HintKind {
    Five,         // a cell that makes five now
    WinByFours,   // the first move of the shortest win by fours
    StopsFive,    // the one cell where the opponent would make five
    Search,       // the move "AI strong" makes
};

struct Hint {
    Cell cell;
    HintKind kind = HintKind::Search;
    int foursMoves = 0;   // for WinByFours, the mover's moves of the win
};

// The hint for the side to move; none for a finished position. The finder and the search
// are engine's.
std::optional<Hint> ChooseHint(SearchEngine& engine, const Position& position);

}  // namespace tumik
