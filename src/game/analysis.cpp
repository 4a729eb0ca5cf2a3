#include "game/analysis.h"

#include <cassert>

#include "ai/board.h"
#include "ai/search.h"

namespace tumik {

namespace {

FoursLine LineOf(const ai::FoursResult& result) {
    FoursLine line{result.verdict, result.moves, {}};
    for (const int cell : result.sequence) line.cells.push_back(Cell::At(cell));
    return line;
}

// Whether the mover, who has the win before, still has one that starts with cell. A win
// the finder cannot decide is not held against the mark.
bool StartsAWin(ai::FoursFinder& finder, const Position& position, const Cell& cell, const FoursLine& before,
                const ai::FoursLimits& limits) {
    assert(before.verdict == ai::FoursVerdict::Win && !before.cells.empty());
    if (before.cells.front() == cell) return true;
    const ai::FoursResult result =
        finder.FindStartingWith(ai::CellsOf(position), position.MarkToMove(), cell.Index(), limits);
    return result.verdict != ai::FoursVerdict::None;
}

MarkVerdict VerdictOf(bool missed, bool allows) {
    if (missed) return allows ? MarkVerdict::MissedAllows : MarkVerdict::Missed;
    return allows ? MarkVerdict::Allows : MarkVerdict::Ok;
}

}  // namespace

FoursLine FindWinByFours(ai::FoursFinder& finder, const Position& position, const ai::FoursLimits& limits) {
    assert(!position.CheckEnd().Five());
    return LineOf(finder.Find(ai::CellsOf(position), position.MarkToMove(), limits));
}

const char* MarkVerdictText(MarkVerdict verdict) {
    switch (verdict) {
        case MarkVerdict::Five: return "five";
        case MarkVerdict::Missed: return "missed";
        case MarkVerdict::Allows: return "allows";
        case MarkVerdict::MissedAllows: return "missed,allows";
        case MarkVerdict::Ok: break;
    }
    return "ok";
}

GameAnalysis AnalyseGame(const GameRecord& record, const ai::FoursLimits& limits, const AnalysisProgress& progress) {
    // One finder for the whole game: it keeps large tables, made once.
    ai::FoursFinder finder;
    return AnalyseGame(finder, record, limits, progress);
}

GameAnalysis AnalyseGame(ai::FoursFinder& finder, const GameRecord& record, const ai::FoursLimits& limits,
                         const AnalysisProgress& progress) {
    GameAnalysis analysis;
    Position position;
    position.Clear();
    // The win of the side to move now, which is the win "before" of the next mark.
    FoursLine toMove = FindWinByFours(finder, position, limits);
    const std::vector<Cell> marks = RecordedMarks(record);
    const int total = static_cast<int>(marks.size());
    for (const Cell& cell : marks) {
        assert(position.CanTurn(cell) && !position.CheckEnd().Over());
        MarkAnalysis mark{cell, position.turn == 0, toMove, MarkVerdict::Ok};
        const bool hadWin = toMove.verdict == ai::FoursVerdict::Win;
        const bool missed = hadWin && !StartsAWin(finder, position, cell, toMove, limits);
        position.MakeFrom(position, cell);
        const EndResult end = position.CheckEnd();
        toMove = end.Over() ? FoursLine{} : FindWinByFours(finder, position, limits);
        mark.verdict = end.Five() ? MarkVerdict::Five : VerdictOf(missed, toMove.verdict == ai::FoursVerdict::Win);
        analysis.marks.push_back(std::move(mark));
        if (progress && !progress(static_cast<int>(analysis.marks.size()), total)) return analysis;
    }
    analysis.xToMove = position.turn == 0;
    analysis.end = std::move(toMove);
    return analysis;
}

std::optional<Hint> ChooseHint(SearchEngine& engine, const Position& position) {
    if (position.CheckEnd().Over()) return std::nullopt;
    ai::FoursFinder& finder = engine.Finder();
    // A five now is the finder's win in one, at the first such cell in reading order.
    if (const FoursLine win = FindWinByFours(finder, position); win.verdict == ai::FoursVerdict::Win)
        return win.moves == 1 ? Hint{win.cells.front(), HintKind::Five, 0}
                              : Hint{win.cells.front(), HintKind::WinByFours, win.moves};
    if (const std::vector<int> theirs = finder.FiveCells(ai::CellsOf(position), -position.MarkToMove());
        theirs.size() == 1)
        return Hint{Cell::At(theirs.front()), HintKind::StopsFive, 0};
    const std::optional<Cell> best = engine.ChooseMove(position, AIStrong).move;
    assert(best);   // the position goes on, so the search has a move
    return Hint{*best, HintKind::Search, 0};
}

}  // namespace tumik
