#include "display/status.h"

#include <vector>

#include "assets/sprite_sheet.h"
#include "display/display.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"

namespace tumik {

namespace {

std::string PhaseText(const GameState& game, const std::string& sofar, Point pointer) {
    switch (game.phase) {
        case PhaseGameOver:
            if (!game.gameOver) return "Start new game";
            if (game.winner == -1) return "X wins!";
            if (game.winner == 0) return "draw...";
            if (game.winner == 1) return "O wins!";
            return sofar;
        case PhaseHumanMove: return PointInRect(pointer, BoardArea) ? "Human player turn" : sofar;
        case PhaseThinking: return "AI thinking...";
        default: return sofar;
    }
}

std::string WindowText(const FrontState& front, const std::string& sofar) {
    switch (front.activeWindow) {
        case SoundWindow: return "Sound options";
        case SettingsWindow: return "Game settings";
        case InfoWindow: return "information";
        default: return sofar;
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

void DrawProgressBar(Surface& back, const SearchProgress& progress) {
    back.foreColor = Rgb(0, 0, 255);
    back.fillColor = Rgb(0, 0, 255);
    back.fillStyle = FillSolid;
    DrawBox(back, 460, 414, 460 + RoundEven(progress.done * 119.0 / progress.total), 429);
    // Marks and circles drawn after this layer rely on hollow shapes.
    back.fillStyle = FillTransparent;
}

// Centred on 522, a line has 72 pixels each side before the window's edge. One too wide for
// the bold face (a hint of a win by fours with a long cell name) takes the regular one, and
// one too wide for that the smaller regular one.
void DrawStatusTextLine(Surface& back, int y, const std::string& line) {
    TextFont font;
    SetFontFace(font, "Arial", 8, true, false);
    if (TextWidth(font, line) > 2 * (WindowWidth - 522)) SetFontFace(font, "Arial", 8, false, false);
    if (TextWidth(font, line) > 2 * (WindowWidth - 522)) SetFontFace(font, "Arial", 7, false, false);
    DrawTextOnSurface(back, 522, static_cast<std::int16_t>(y), line, font, CaptionFormat);
}

}  // namespace

bool HintShows(const FrontState& front, const GameState& game) {
    const std::optional<MoveHint>& hint = front.hint;
    const MouseState& mouse = front.mouse;
    // A command or a drag forgets the shown highlight, and with it a hint that may no longer fit.
    return hint && hint->told && HoverHighlightShows(front, game) && mouse.hover == hint->cell &&
           mouse.lastHover == hint->cell && game.position.Field(hint->cell) == 0;
}

std::string StatusText(const FrontState& front, const GameState& game, Point pointer) {
    if (front.mouse.drag == DragKind::MovesList) return "drag moves list";
    if (front.mouse.drag == DragKind::InfoText) return "drag text";
    if (Analysing(front)) return "Analysing game...";
    if (front.review.shownMarks) return ReviewText(front.review);
    // Asked for by a key, so it outranks whatever the pointer rests on.
    if (HintShows(front, game)) {
        const MoveHint& hint = *front.hint;
        const std::string fours =
            hint.winsByFoursIn > 0 ? ", wins by fours in " + std::to_string(hint.winsByFoursIn) : "";
        return "Hint: " + hint.cell.Name() + fours;
    }
    std::string t;
    if (PointInRect(pointer, MovesListPressArea)) t = "You can drag it!";
    t = WindowText(front, PhaseText(game, t, pointer));
    for (int slot = 1; slot <= front.controlCount[front.activeWindow]; ++slot)
        if (front.Controls[front.activeWindow][slot].hover) return front.Controls[front.activeWindow][slot].hint;
    return t;
}

void DrawStatusLine(Surface& back, const FrontState& front, const GameState& game, const Surface& sprites,
                    Point pointer) {
    // From the top of the status area: the panel's art there, drawn again, is what a
    // two-line text lays its first line over.
    CopyRect(back, 444, 410, sprites, MakeRect(sprite::StatusArea), false);
    // A search that has not counted its moves yet shows no bar.
    if (game.phase == PhaseThinking && game.progress.total > 0) DrawProgressBar(back, game.progress);
    if (Analysing(front)) DrawProgressBar(back, front.review.analysisProgress);
    const std::string t = StatusText(front, game, pointer);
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
