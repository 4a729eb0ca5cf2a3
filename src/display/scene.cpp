#include "display/scene.h"

#include "display/display.h"
#include "display/info_window.h"
#include "display/moves_list.h"
#include "display/pop_up_windows.h"
#include "display/status.h"
#include "display/text.h"
#include "display/win_outline.h"
#include "game/game.h"

namespace {

constexpr std::uint32_t White = RGB(255, 255, 255);
constexpr std::uint32_t XColour = RGB(0, 255, 0);
constexpr std::uint32_t OColour = RGB(0, 0, 255);

// A piece of the sprite sheet (left, top, width, height) copied opaquely to (x, y).
struct Piece {
    std::int16_t left, top, width, height;
    int x, y;
    int repeat;   // edges are laid four times, 90 pixels apart along their length
    int dx, dy;
};

constexpr Piece FramePieces[] = {
    {0, 0, 30, 30, 0, 0, 1, 0, 0},        {30, 0, 90, 16, 30, 0, 4, 90, 0},
    {119, 0, 56, 30, 388, 0, 1, 0, 0},    {0, 30, 16, 90, 0, 30, 4, 0, 90},
    {0, 119, 30, 55, 0, 389, 1, 0, 0},    {30, 158, 90, 16, 30, 428, 4, 90, 0},
    {145, 120, 30, 55, 414, 389, 1, 0, 0}, {120, 145, 55, 29, 389, 415, 1, 0, 0},
    {159, 30, 16, 90, 428, 30, 4, 0, 90},
};

void DrawPopUpWindow(const Canvas& canvas, const FrontState& front) {
    switch (front.ActiveWindow) {
        case SoundWindow: DrawSoundWindow(canvas.Back, front, canvas.Sprites); break;
        case SettingsWindow: DrawSettingsWindow(canvas.Back, canvas.Sprites); break;
        case InfoWindow: DrawInfoWindow(canvas.Back, canvas.Work, front, canvas.Sprites); break;
        case MainBar: break;
    }
}

// Draws the last move of the record again in white; false when nothing was played yet.
bool DrawLastMoveMarker(Surface& back, const c_MoveList& list) {
    const auto& moves = list.Moves;
    if (moves.empty() || moves[0].XHalf.x == -1) return false;
    const int n = static_cast<int>(moves.size());
    for (int i = 1; i <= n; ++i) {
        const c_Move& pair = moves[i - 1];
        if (pair.XHalf.x == -1) {
            const c_Move& prev = moves[i - 2];
            if (prev.OHalf.x != -1) DrawNought(back, CellCentre(prev.OHalf.x), CellCentre(prev.OHalf.y), White);
            break;
        }
        if (pair.OHalf.x == -1) {
            DrawCross(back, CellCentre(pair.XHalf.x), CellCentre(pair.XHalf.y), White);
            break;
        }
        if (i == n) DrawNought(back, CellCentre(pair.OHalf.x), CellCentre(pair.OHalf.y), White);
    }
    return true;
}

}  // namespace

int CellCentre(int index) { return 25 * index + 23; }

Rect MarkArea(const c_Turn& cell) {
    const int left = 35 + 25 * (cell.x - 1), top = 35 + 25 * (cell.y - 1);
    return Rect{left, top, left + 25, top + 25};
}

void DrawScene(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game) {
    RestoreLostSurfaces(surfaces);
    const Canvas canvas = CanvasOf(surfaces);
    Surface& back = canvas.Back;
    // The outline keeps the last fore colour; it lies under the frame and panel art.
    back.DrawWidth = 10;
    back.FillColor = 0;
    back.FillStyle = FillSolid;
    DrawBox(back, 0, 0, 630, 445);
    DrawBoardFrame(back, canvas.Sprites);
    DrawBoard(back, canvas.Sprites);
    DrawCoordinateLabels(back);
    DrawMarks(back, game);
    DrawPlayerPanel(back, front, game, canvas.Sprites);
    DrawMovesList(back, canvas.Scratch, front, game);
    DrawPopUpWindow(canvas, front);
    DrawControls(back, front, front.ActiveWindow, canvas.Sprites);
    DrawHoverHighlight(back, canvas.Scratch, front, game);
    DrawStatusLine(back, front, game, canvas.Sprites);
}

void DrawBoardFrame(Surface& back, const Surface& sprites) {
    for (const Piece& p : FramePieces)
        for (int i = 0; i < p.repeat; ++i)
            BltFast(back, p.x + p.dx * i, p.y + p.dy * i, sprites, MakeRect(p.left, p.top, p.width, p.height), false);
}

void DrawBoard(Surface& back, const Surface& sprites) {
    const Rect tileA = MakeRect(175, 0, 75, 75), tileB = MakeRect(250, 0, 75, 75);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            BltFast(back, 35 + 75 * (j - 1), 35 + 75 * (i - 1), sprites, (i + j) % 2 == 0 ? tileB : tileA, false);
    back.DrawWidth = 1;
    back.ForeColor = RGB(180, 180, 200);
    for (int k = 0; k <= 13; ++k) {
        DrawLine(back, 35, 60 + 25 * k, 410, 60 + 25 * k);
        DrawLine(back, 59 + 25 * k, 35, 59 + 25 * k, 410);
    }
    back.FillStyle = FillTransparent;
    back.ForeColor = RGB(150, 150, 80);
    DrawBox(back, 35, 35, 410, 410);
    back.ForeColor = RGB(250, 250, 150);
    DrawBox(back, 34, 34, 411, 411);
    back.ForeColor = RGB(150, 150, 150);
    DrawBox(back, 33, 33, 412, 412);
}

void DrawMarks(Surface& back, const GameState& game) {
    const c_Position& position = game.Position;
    back.DrawWidth = 3;
    for (int r = 1; r <= c_Position::Size; ++r)
        for (int c = 1; c <= c_Position::Size; ++c) {
            const int v = position.Field(c_Turn{c, r});
            if (v == -1) DrawCross(back, CellCentre(c), CellCentre(r), XColour);
            else if (v == 1) DrawNought(back, CellCentre(c), CellCentre(r), OColour);
        }
    if (!DrawLastMoveMarker(back, game.MoveList)) return;
    if (game.GameOver && game.Winner != 0) DrawWinOutline(back, game.WinLine);
}

void DrawCross(Surface& back, int x, int y, std::uint32_t colour) {
    back.ForeColor = colour;
    DrawLine(back, x - 10, y - 10, x + 10, y + 10);
    DrawLine(back, x - 10, y + 10, x + 10, y - 10);
}

void DrawNought(Surface& back, int x, int y, std::uint32_t colour) {
    back.ForeColor = colour;
    DrawCircle(back, x, y, 10);
}

void DrawWinOutline(Surface& back, const WinningLine& line) {
    back.ForeColor = White;
    const int cx = CellCentre(line.start.x), cy = CellCentre(line.start.y);
    back.DrawWidth = 4;
    switch (static_cast<int>(line.direction)) {
        case 0: DrawEllipse(back, cx - 20, cy - 20, cx + 20, cy + 120); break;
        case 1: DrawEllipse(back, cx - 20, cy - 20, cx + 120, cy + 20); break;
        case 2:
        case 3:
            for (const OutlineArc& a : DiagonalOutline(cx, cy, static_cast<int>(line.direction)))
                DrawArc(back, a.Left, a.Top, a.Right, a.Bottom, a.Start.x, a.Start.y, a.End.x, a.End.y);
            break;
        default: break;
    }
}

void DrawArc(Surface& back, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t xStart, std::int16_t yStart, std::int16_t xEnd, std::int16_t yEnd) {
    DrawArcPen(back, 3, White, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

bool HoverHighlightShows(const FrontState& front, const GameState& game) {
    return !front.Mouse.MovesListDragging && !front.Mouse.InfoTextDragging && game.Phase == PhaseHumanMove &&
           front.ActiveWindow == MainBar;
}

void DrawHoverHighlight(Surface& back, Surface& scratch, const FrontState& front, const GameState& game) {
    if (!HoverHighlightShows(front, game)) return;
    if (!c_Position::OnBoard(c_Turn{front.Mouse.HoverCol, front.Mouse.HoverRow})) return;
    scratch.DrawWidth = 1;
    scratch.FillStyle = FillSolid;
    scratch.FillColor = RGB(224, 224, 224);
    scratch.ForeColor = RGB(224, 255, 224);
    DrawBox(scratch, 0, 0, 25, 375);
    DrawBox(scratch, 0, 0, 375, 25);
    for (const Rect& strip : HoverStripAreas(front.Mouse.HoverCol, front.Mouse.HoverRow))
        BitBltAnd(back, strip.Left, strip.Top, strip.Right - strip.Left, strip.Bottom - strip.Top, scratch, 0, 0);
}

std::vector<Rect> HoverStripAreas(int column, int row) {
    if (!c_Position::OnBoard(c_Turn{column, row})) return {};
    const int left = 35 + 25 * (column - 1), top = 35 + 25 * (row - 1);
    return {Rect{left, 35, left + 25, 410}, Rect{35, top, 410, top + 25}};
}
