#include "display/status.h"

#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"

namespace {

std::string PhaseText(const GameState& game, const std::string& sofar, Point pointer) {
    switch (game.Phase) {
        case PhaseGameOver:
            if (!game.GameOver) return "Start new game";
            if (game.Winner == -1) return "X wins!";
            if (game.Winner == 0) return "draw...";
            if (game.Winner == 1) return "O wins!";
            return sofar;
        case PhaseHumanMove: return PointInRect(pointer, BoardArea) ? "Human player turn" : sofar;
        case PhaseThinking: return "AI thinking...";
        default: return sofar;
    }
}

std::string WindowText(const FrontState& front, const std::string& sofar) {
    switch (front.ActiveWindow) {
        case SoundWindow: return "Sound options";
        case SettingsWindow: return "Game settings";
        case InfoWindow: return "information";
        default: return sofar;
    }
}

}  // namespace

bool HintShows(const FrontState& front, const GameState& game) {
    const MoveHint& hint = front.Hint;
    const MouseState& mouse = front.Mouse;
    // A command forgets the shown highlight, and with it a hint that may no longer fit.
    return c_Position::OnBoard(c_Turn{hint.Col, hint.Row}) && HoverHighlightShows(front, game) &&
           mouse.HoverCol == hint.Col && mouse.HoverRow == hint.Row && mouse.LastHoverCol == hint.Col &&
           mouse.LastHoverRow == hint.Row && game.Position.Field(c_Turn{hint.Col, hint.Row}) == 0;
}

std::string StatusText(const FrontState& front, const GameState& game, Point pointer) {
    if (front.Mouse.MovesListDragging) return "drag moves list";
    if (front.Mouse.InfoTextDragging) return "drag text";
    // Asked for by a key, so it outranks whatever the pointer rests on.
    if (HintShows(front, game)) return "Hint: " + CellText(front.Hint.Col, front.Hint.Row);
    std::string t;
    if (PointInRect(pointer, MovesListPressArea)) t = "You can drag it!";
    t = WindowText(front, PhaseText(game, t, pointer));
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot)
        if (front.Controls[front.ActiveWindow][slot].Hover) return front.Controls[front.ActiveWindow][slot].Hint;
    return t;
}

void DrawStatusLine(Surface& back, const FrontState& front, const GameState& game, const Surface& sprites) {
    BltFast(back, 444, 415, sprites, MakeRect(324, 415, 150, 29), false);
    // A search that has not counted its moves yet shows no bar.
    if (game.Phase == PhaseThinking && game.Progress.total > 0) {
        back.ForeColor = RGB(0, 0, 255);
        back.FillColor = RGB(0, 0, 255);
        back.FillStyle = FillSolid;
        DrawBox(back, 460, 414, 460 + RoundEven(game.Progress.done * 119.0 / game.Progress.total), 429);
        // Marks and circles drawn after this layer rely on hollow shapes.
        back.FillStyle = FillTransparent;
    }
    const std::string t = StatusText(front, game, PointerInWindow());
    StdFont font;
    SetFontFace(font, "Arial", 8, true, false);
    back.ForeColor = RGB(255, 255, 255);
    DrawTextOnSurface(back, 522, 414, t, font, CaptionFormat);
}
