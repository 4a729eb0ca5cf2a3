#include "ui/review.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "game/analysis.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/mouse.h"

namespace tumik {

namespace {

// An analysis that is done by then shows no progress at all.
constexpr std::uint32_t ProgressAfterMilliseconds = 100;

bool SameMarks(const GameAnalysis& analysis, const std::vector<Cell>& marks) {
    if (analysis.marks.size() != marks.size()) return false;
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (!(analysis.marks[i].cell == marks[i])) return false;
    return true;
}

// The review's analysis made that of the game's record, unless it is already. Once it has
// run for a while, every mark redraws the progress bar and serves the window's events, as
// the computer's search does. False when the program is ending.
bool AnalyseTheGame(Session& session) {
    GameReview& review = session.front.review;
    const GameRecord& record = session.game.record;
    const std::vector<Cell> marks = RecordedMarks(record);
    if (SameMarks(review.analysis, marks)) return true;
    Host& host = session.host;
    const std::uint32_t start = host.Milliseconds();
    review.analysisProgress = SearchProgress{0, static_cast<int>(marks.size())};
    GameAnalysis analysis = AnalyseGame(session.engine.Finder(), record, {}, [&](int done, int total) {
        // Unsigned difference: right across a wrap of the tick counter.
        if (host.Milliseconds() - start < ProgressAfterMilliseconds) return true;
        review.analysisProgress = SearchProgress{done, total};
        // Past the first frame only the bar changes, and only it is composed and presented.
        ShowFrame(session);
        host.PumpEvents();
        return !host.QuitRequested();
    });
    review.analysisProgress = SearchProgress{};
    if (host.QuitRequested()) return false;
    review.analysis = std::move(analysis);
    return true;
}

// The board after the first marks marks, with their pair in view in the moves list.
void Show(Session& session, int marks) {
    FrontState& front = session.front;
    GameReview& review = front.review;
    if (!review.shownMarks) {
        if (!AnalyseTheGame(session)) return;
        review.movesListScrollBefore = front.movesListScroll;
        front.hint.reset();   // it was for the position being played
    }
    assert(marks >= 0 && marks <= static_cast<int>(review.analysis.marks.size()));
    review.shownMarks = marks;
    review.position.Clear();
    for (int i = 0; i < marks; ++i) review.position.MakeFrom(review.position, review.analysis.marks[i].cell);
    front.movesListScroll = ScrollShowingPair(front.movesListScroll, session.game.record, std::max(1, (marks + 1) / 2));
}

}  // namespace

bool Reviewing(const FrontState& front) { return front.review.shownMarks.has_value(); }

bool OnReviewKey(Session& session, KeyStroke key) {
    FrontState& front = session.front;
    // Shift changes none of them.
    const unsigned held = HeldBesidesShift(key);
    const bool ctrl = held == KeyCtrl;
    const std::optional<int> shown = front.review.shownMarks;
    const int last = session.game.position.markCount;
    const int at = shown.value_or(last);
    switch (key.key) {
        case GameKey::Left:
            if (!ctrl) return false;
            if (at > 0) Show(session, at - 1);
            return true;
        case GameKey::Right:
            if (!ctrl) return false;
            if (shown && at < last) Show(session, at + 1);
            return true;
        case GameKey::Home:
            if (!ctrl) return false;
            if (last > 0 && !(shown && at == 0)) Show(session, 0);
            return true;
        case GameKey::End:
            if (!ctrl) return false;
            break;
        case GameKey::Escape:
            if (held != KeyNoModifier || !shown) return false;
            break;
        default: return false;
    }
    EndReview(front);
    return true;
}

void EndReview(FrontState& front) {
    GameReview& review = front.review;
    if (!review.shownMarks) return;
    review.shownMarks.reset();
    front.movesListScroll = review.movesListScrollBefore;
}

bool PlaysFromShownPosition(const Session& session, const Cell& cell) {
    const GameReview& review = session.front.review;
    if (!review.shownMarks || review.position.Field(cell) != 0 || review.position.CheckEnd().Over()) return false;
    return PlayerToMove(session.game.record, review.position) == Human;
}

void PlayFromShownPosition(Session& session, const Cell& cell) {
    assert(PlaysFromShownPosition(session, cell));
    const int marks = *session.front.review.shownMarks;
    const std::vector<MarkAnalysis>& played = session.front.review.analysis.marks;
    const bool theGamesOwn = marks < static_cast<int>(played.size()) && played[marks].cell == cell;
    EndReview(session.front);
    TakeBackTo(session.Flow(), marks);
    if (theGamesOwn) Redo(session.Flow());
    else PlayCell(session, cell);
}

}  // namespace tumik
