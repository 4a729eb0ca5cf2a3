#include "display/status.h"

#include <functional>
#include <optional>
#include <vector>

#include "assets/sprite_sheet.h"
#include "display/display.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"

namespace tumik {

namespace {

// The phase's text over the one beneath it (sofar); both that and pointerOnBoard need the
// pointer, so they are asked only where the phase lets them show.
std::string PhaseText(const GameState& game, const std::function<std::string()>& sofar,
                      const std::function<bool()>& pointerOnBoard) {
    switch (game.phase) {
        case PhaseGameOver:
            if (!game.gameOver) return "Start new game";
            if (game.winner == -1) return "X wins!";
            if (game.winner == 0) return "draw...";
            if (game.winner == 1) return "O wins!";
            return sofar();
        case PhaseHumanMove: return pointerOnBoard() ? "Human player turn" : sofar();
        case PhaseThinking: return "AI thinking...";
        default: return sofar();
    }
}

std::string WindowText(const FrontState& front) {
    switch (front.activeWindow) {
        case SoundWindow: return "Sound options";
        case SettingsWindow: return "Game settings";
        case InfoWindow: return "information";
        default: return "";
    }
}

// "Move 17 of 40: O g9" and, on a second line, what the mark did; moves count pairs, as the
// moves list numbers them.
std::string ReviewText(const GameReview& review) {
    const std::vector<MarkAnalysis>& marks = review.analysis.marks;
    const int shown = *review.shownMarks;
    const std::string of = " of " + std::to_string((marks.size() + 1) / 2);
    if (shown == 0) return "Move 0" + of;
    const MarkAnalysis& mark = marks[shown - 1];
    const std::string text = "Move " + std::to_string((shown + 1) / 2) + of + ": " + (mark.byX ? "X " : "O ") +
                             mark.cell.Name();
    const std::string k = std::to_string(mark.before.moves), opponent = mark.byX ? "O" : "X";
    switch (mark.verdict) {
        case MarkVerdict::Five: return text + "\nmade five";
        case MarkVerdict::Missed: return text + "\nmissed a win by fours in " + k;
        case MarkVerdict::Allows: return text + "\ngives " + opponent + " a win by fours";
        case MarkVerdict::MissedAllows: return text + "\nmissed a win in " + k + ", gives " + opponent + " one";
        case MarkVerdict::Ok: break;
    }
    return text;
}

bool Analysing(const FrontState& front) { return front.review.analysisProgress.total > 0; }

// The bar's right edge for so much done.
int BarRight(const SearchProgress& progress) { return 460 + RoundEven(progress.done * 119.0 / progress.total); }

void DrawProgressBar(Surface& back, int right) {
    back.foreColor = Rgb(0, 0, 255);
    back.fillColor = Rgb(0, 0, 255);
    back.fillStyle = FillSolid;
    DrawBox(back, 460, 414, right, 429);
    // Marks and circles drawn after this layer rely on hollow shapes.
    back.fillStyle = FillTransparent;
}

// Centred on 522, a line has 72 pixels each side before the window's edge. One too wide for
// the bold face (a hint of a win by fours with a long cell name) takes the regular one, and
// one too wide for that the smaller regular one.
void DrawStatusTextLine(Surface& back, int y, const std::string& line) {
    TextFont font;
    SetFontFace(font, "Arial", 8, true, false);
    if (TextWidth(back, font, line) > 2 * (WindowWidth - 522)) SetFontFace(font, "Arial", 8, false, false);
    if (TextWidth(back, font, line) > 2 * (WindowWidth - 522)) SetFontFace(font, "Arial", 7, false, false);
    DrawTextOnSurface(back, 522, static_cast<std::int16_t>(y), line, font, CaptionFormat);
}

// The text for the pointer that pointer() gives, asked at most once and only when needed.
std::string TextFor(const FrontState& front, const GameState& game, const PointerQuery& pointer) {
    if (front.mouse.drag == DragKind::MovesList) return "drag moves list";
    if (front.mouse.drag == DragKind::InfoText) return "drag text";
    if (Analysing(front)) return "Analysing game...";
    if (front.review.shownMarks) return ReviewText(front.review);
    // Asked for by a key, so it outranks whatever the pointer rests on.
    if (HintShows(front, game)) {
        const Hint& hint = front.hint->hint;
        const std::string fours =
            hint.kind == HintKind::WinByFours ? ", wins by fours in " + std::to_string(hint.foursMoves) : "";
        return "Hint: " + hint.cell.Name() + fours;
    }
    for (int slot = 1; slot <= front.controlCount[front.activeWindow]; ++slot)
        if (const UIControl& control = front.Control(front.activeWindow, slot); control.hover) return control.hint;
    if (front.activeWindow != MainBar) return WindowText(front);
    std::optional<Point> asked;
    auto at = [&] {
        if (!asked) asked = pointer();
        return *asked;
    };
    return PhaseText(
        game, [&] { return std::string(PointInRect(at(), MovesListPressArea) ? "You can drag it!" : ""); },
        [&] { return PointInRect(at(), BoardArea); });
}

}  // namespace

bool HintShows(const FrontState& front, const GameState& game) {
    const std::optional<MoveHint>& hint = front.hint;
    const MouseState& mouse = front.mouse;
    // A command or a drag forgets the shown highlight, and with it a hint that may no longer fit.
    if (!hint) return false;
    const Cell& cell = hint->hint.cell;
    return hint->told && HoverHighlightShows(front, game) && mouse.hover == cell && mouse.lastHover == cell &&
           game.position.Field(cell) == 0;
}

std::string StatusText(const FrontState& front, const GameState& game, Point pointer) {
    return TextFor(front, game, [pointer] { return pointer; });
}

StatusLook StatusLookOf(const FrontState& front, const GameState& game, const PointerQuery& pointer) {
    StatusLook look{TextFor(front, game, pointer), std::nullopt, std::nullopt};
    // A search that has not counted its moves yet shows no bar.
    if (game.phase == PhaseThinking && game.progress.total > 0) look.searchBar = BarRight(game.progress);
    if (Analysing(front)) look.analysisBar = BarRight(front.review.analysisProgress);
    return look;
}

void DrawStatusLine(Surface& back, const StatusLook& status, const Surface& sprites) {
    // Everything below stays inside the status line's area; a frame composed for other
    // parts measures no text.
    if (!DrawingReaches(back, StatusLineArea)) return;
    // From the top of the status area: the panel's art there, drawn again, is what a
    // two-line text lays its first line over.
    CopyRect(back, StatusLineArea.left, StatusLineArea.top, sprites, MakeRect(sprite::StatusArea), false);
    if (status.searchBar) DrawProgressBar(back, *status.searchBar);
    if (status.analysisBar) DrawProgressBar(back, *status.analysisBar);
    const std::string& t = status.text;
    back.foreColor = Rgb(255, 255, 255);
    // A text of two lines (a review's verdict) stands a little higher.
    if (const std::size_t end = t.find('\n'); end != std::string::npos) {
        DrawStatusTextLine(back, 411, t.substr(0, end));
        DrawStatusTextLine(back, 422, t.substr(end + 1));
    } else {
        DrawStatusTextLine(back, 414, t);
    }
}

}  // namespace tumik
