#include "display/status.h"

#include "display/display.h"
#include "display/moves_list.h"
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

}  // namespace

bool HintShows(const FrontState& front, const GameState& game) {
    const MoveHint& hint = front.hint;
    const MouseState& mouse = front.mouse;
    // A command or a drag forgets the shown highlight, and with it a hint that may no longer fit.
    return hint.told && Position::OnBoard(Cell{hint.col, hint.row}) && HoverHighlightShows(front, game) &&
           mouse.hoverCol == hint.col && mouse.hoverRow == hint.row && mouse.lastHoverCol == hint.col &&
           mouse.lastHoverRow == hint.row && game.position.Field(Cell{hint.col, hint.row}) == 0;
}

std::string StatusText(const FrontState& front, const GameState& game, Point pointer) {
    if (front.mouse.drag == DragKind::MovesList) return "drag moves list";
    if (front.mouse.drag == DragKind::InfoText) return "drag text";
    // Asked for by a key, so it outranks whatever the pointer rests on.
    if (HintShows(front, game)) {
        const MoveHint& hint = front.hint;
        const std::string fours =
            hint.winsByFoursIn > 0 ? ", wins by fours in " + std::to_string(hint.winsByFoursIn) : "";
        return "Hint: " + CellText(hint.col, hint.row) + fours;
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
    CopyRect(back, 444, 415, sprites, MakeRect(324, 415, 150, 29), false);
    // A search that has not counted its moves yet shows no bar.
    if (game.phase == PhaseThinking && game.progress.total > 0) {
        back.foreColor = Rgb(0, 0, 255);
        back.fillColor = Rgb(0, 0, 255);
        back.fillStyle = FillSolid;
        DrawBox(back, 460, 414, 460 + RoundEven(game.progress.done * 119.0 / game.progress.total), 429);
        // Marks and circles drawn after this layer rely on hollow shapes.
        back.fillStyle = FillTransparent;
    }
    const std::string t = StatusText(front, game, pointer);
    TextFont font;
    SetFontFace(font, "Arial", 8, true, false);
    // Centred on 522, a text has 72 pixels each side before the window's edge. One too wide
    // for the bold face (a hint of a win by fours with a long cell name) takes the regular one.
    if (TextWidth(font, t) > 2 * (WindowWidth - 522)) SetFontFace(font, "Arial", 8, false, false);
    back.foreColor = Rgb(255, 255, 255);
    DrawTextOnSurface(back, 522, 414, t, font, CaptionFormat);
}

}  // namespace tumik
