#include "display/scene.h"

#include <cassert>
#include <optional>
#include <string>

#include "assets/sprite_sheet.h"
#include "display/display.h"
#include "display/info_window.h"
#include "display/moves_list.h"
#include "display/pop_up_windows.h"
#include "display/status.h"
#include "display/text.h"
#include "display/win_outline.h"
#include "game/game.h"

namespace tumik {

namespace {

constexpr std::uint32_t White = Rgb(255, 255, 255);
constexpr std::uint32_t XColour = Rgb(0, 255, 0);
constexpr std::uint32_t OColour = Rgb(0, 0, 255);
constexpr std::uint32_t HintColour = Rgb(255, 0, 255);   // magenta: far from the wood, the marks and the grid

// A piece of the sprite sheet copied opaquely to (x, y).
struct Piece {
    SpriteRect source;
    int x, y;
    int repeat;   // edges are laid four times, 90 pixels apart along their length
    int dx, dy;
};

constexpr Piece FramePieces[] = {
    {sprite::FrameCornerTopLeft, 0, 0, 1, 0, 0},
    {sprite::FrameEdgeTop, 30, 0, 4, 90, 0},
    {sprite::FrameCornerTopRight, 388, 0, 1, 0, 0},
    {sprite::FrameEdgeLeft, 0, 30, 4, 0, 90},
    {sprite::FrameCornerBottomLeft, 0, 389, 1, 0, 0},
    {sprite::FrameEdgeBottom, 30, 428, 4, 90, 0},
    {sprite::FrameCornerBottomRightUpright, 414, 389, 1, 0, 0},
    {sprite::FrameCornerBottomRightLying, 389, 415, 1, 0, 0},
    {sprite::FrameEdgeRight, 428, 30, 4, 0, 90},
};

void DrawPopUpWindow(const Canvas& canvas, const FrontState& front) {
    switch (front.activeWindow) {
        case SoundWindow: DrawSoundWindow(canvas.back, front, canvas.sprites); break;
        case SettingsWindow: DrawSettingsWindow(canvas.back, canvas.sprites); break;
        case InfoWindow: DrawInfoWindow(canvas.back, canvas.work, front, canvas.sprites); break;
        case MainBar: break;
    }
}

// Draws the last move of the record again in white; false when nothing was played yet.
bool DrawLastMoveMarker(Surface& back, const GameRecord& list) {
    const auto& moves = list.moves;
    if (moves.empty() || !moves[0].xHalf) return false;
    const int n = static_cast<int>(moves.size());
    for (int i = 1; i <= n; ++i) {
        const MovePair& pair = moves[i - 1];
        if (!pair.xHalf) {
            const MovePair& prev = moves[i - 2];
            if (prev.oHalf) DrawNought(back, CellCentre(prev.oHalf->x), CellCentre(prev.oHalf->y), White);
            break;
        }
        if (!pair.oHalf) {
            DrawCross(back, CellCentre(pair.xHalf->x), CellCentre(pair.xHalf->y), White);
            break;
        }
        if (i == n) DrawNought(back, CellCentre(pair.oHalf->x), CellCentre(pair.oHalf->y), White);
    }
    return true;
}

void DrawPositionMarks(Surface& back, const Position& position) {
    back.drawWidth = 3;
    for (int r = 1; r <= Position::Size; ++r)
        for (int c = 1; c <= Position::Size; ++c) {
            const int v = position.Field(Cell{c, r});
            if (v == -1) DrawCross(back, CellCentre(c), CellCentre(r), XColour);
            else if (v == 1) DrawNought(back, CellCentre(c), CellCentre(r), OColour);
        }
}

// The win by fours of the side to move in the reviewed position, as small numbers in the
// order of play, each in the colours of the side that plays it; the surface's drawing
// state is kept.
void DrawFoursNumbers(Surface& back, const GameReview& review) {
    const std::optional<FoursLine> line = ShownWinByFours(review);
    if (!line) return;
    const std::uint32_t foreColor = back.foreColor, fillColor = back.fillColor;
    const int fillStyle = back.fillStyle, drawWidth = back.drawWidth;
    const bool xAttacks = review.position.turn == 0;
    TextFont font;
    SetFontFace(font, "Arial", 8, true, false);
    back.fillStyle = FillSolid;
    back.drawWidth = 1;
    for (std::size_t i = 0; i < line->cells.size(); ++i) {
        const Cell& cell = line->cells[i];
        const bool x = (i % 2 == 0) == xAttacks;
        back.foreColor = back.fillColor = x ? XColour : OColour;
        DrawCircle(back, CellCentre(cell.x), CellCentre(cell.y), 7);
        back.foreColor = x ? Rgb(0, 0, 0) : White;
        DrawTextOnSurface(back, static_cast<std::int16_t>(CellCentre(cell.x)),
                          static_cast<std::int16_t>(CellCentre(cell.y) - 7), std::to_string(i + 1), font,
                          CaptionFormat);
    }
    back.foreColor = foreColor;
    back.fillColor = fillColor;
    back.fillStyle = fillStyle;
    back.drawWidth = drawWidth;
}

// Over the reviewed position: its last mark in white, the outline when it is the end of a
// won game, and the numbers of a win by fours.
void DrawReviewedMarkers(Surface& back, const GameReview& review, const GameState& game) {
    const int shown = *review.shownMarks;
    const std::vector<MarkAnalysis>& marks = review.analysis.marks;
    if (shown > 0) {
        const MarkAnalysis& mark = marks[shown - 1];
        if (mark.byX) DrawCross(back, CellCentre(mark.cell.x), CellCentre(mark.cell.y), White);
        else DrawNought(back, CellCentre(mark.cell.x), CellCentre(mark.cell.y), White);
    }
    if (shown == static_cast<int>(marks.size()) && game.gameOver && game.winner != 0) DrawWinOutline(back, game.winLine);
    DrawFoursNumbers(back, review);
}

}  // namespace

std::optional<FoursLine> ShownWinByFours(const GameReview& review) {
    if (!review.shownMarks) return std::nullopt;
    const std::vector<MarkAnalysis>& marks = review.analysis.marks;
    const std::size_t shown = static_cast<std::size_t>(*review.shownMarks);
    const FoursLine& line = shown < marks.size() ? marks[shown].before : review.analysis.end;
    if (line.verdict != ai::FoursVerdict::Win) return std::nullopt;
    return line;
}

void DrawScene(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game, Point pointer) {
    RestoreLostSurfaces(surfaces);
    const Canvas canvas = CanvasOf(surfaces);
    Surface& back = canvas.back;
    // The outline keeps the last fore colour; it lies under the frame and panel art.
    back.drawWidth = 10;
    back.fillColor = 0;
    back.fillStyle = FillSolid;
    DrawBox(back, 0, 0, 630, 445);
    DrawBoardFrame(back, canvas.sprites);
    DrawBoard(back, canvas.sprites);
    DrawCoordinateLabels(back);
    DrawMarks(back, front, game);
    DrawHintMarker(back, front, game);
    DrawPlayerPanel(back, front, game, canvas.sprites);
    DrawMovesList(back, canvas.scratch, front, game);
    DrawPopUpWindow(canvas, front);
    DrawControls(back, front, front.activeWindow, canvas.sprites);
    DrawHoverHighlight(back, canvas.scratch, front, game);
    DrawStatusLine(back, front, game, canvas.sprites, pointer);
}

void DrawBoardFrame(Surface& back, const Surface& sprites) {
    for (const Piece& p : FramePieces)
        for (int i = 0; i < p.repeat; ++i)
            CopyRect(back, p.x + p.dx * i, p.y + p.dy * i, sprites, MakeRect(p.source), false);
}

void DrawBoard(Surface& back, const Surface& sprites) {
    const Rect tileA = MakeRect(sprite::BoardTileA), tileB = MakeRect(sprite::BoardTileB);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            CopyRect(back, TileEdge(j), TileEdge(i), sprites, (i + j) % 2 == 0 ? tileB : tileA, false);
    back.drawWidth = 1;
    back.foreColor = Rgb(180, 180, 200);
    // Each line between two cells is the first row or the last column of a cell.
    for (int index = 2; index <= Position::Size; ++index) {
        DrawLine(back, BoardOrigin, CellEdge(index), BoardEnd, CellEdge(index));
        DrawLine(back, CellEdge(index) - 1, BoardOrigin, CellEdge(index) - 1, BoardEnd);
    }
    back.fillStyle = FillTransparent;
    const std::uint32_t outlines[] = {Rgb(150, 150, 80), Rgb(250, 250, 150), Rgb(150, 150, 150)};
    for (int d = 0; d < 3; ++d) {
        back.foreColor = outlines[d];
        DrawBox(back, BoardOrigin - d, BoardOrigin - d, BoardEnd + d, BoardEnd + d);
    }
}

void DrawMarks(Surface& back, const FrontState& front, const GameState& game) {
    const GameReview& review = front.review;
    DrawPositionMarks(back, review.shownMarks ? review.position : game.position);
    if (review.shownMarks) {
        DrawReviewedMarkers(back, review, game);
        return;
    }
    if (!DrawLastMoveMarker(back, game.record)) return;
    if (game.gameOver && game.winner != 0) DrawWinOutline(back, game.winLine);
}

void DrawCross(Surface& back, int x, int y, std::uint32_t colour) {
    back.foreColor = colour;
    DrawLine(back, x - 10, y - 10, x + 10, y + 10);
    DrawLine(back, x - 10, y + 10, x + 10, y - 10);
}

void DrawNought(Surface& back, int x, int y, std::uint32_t colour) {
    back.foreColor = colour;
    DrawCircle(back, x, y, 10);
}

void DrawWinOutline(Surface& back, const WinningLine& line) {
    back.foreColor = White;
    assert(line.start);   // drawn only for a five
    const int cx = CellCentre(line.start->x), cy = CellCentre(line.start->y);
    back.drawWidth = 4;
    switch (static_cast<int>(line.direction)) {
        case 0: DrawEllipse(back, cx - 20, cy - 20, cx + 20, cy + 120); break;
        case 1: DrawEllipse(back, cx - 20, cy - 20, cx + 120, cy + 20); break;
        case 2:
        case 3:
            for (const OutlineArc& a : DiagonalOutline(cx, cy, static_cast<int>(line.direction)))
                DrawArc(back, a.left, a.top, a.right, a.bottom, a.start.x, a.start.y, a.end.x, a.end.y);
            break;
        default: break;
    }
}

void DrawHintMarker(Surface& back, const FrontState& front, const GameState& game) {
    if (!front.hint) return;
    const Cell& cell = front.hint->cell;
    if (game.position.Field(cell) != 0) return;
    const std::uint32_t foreColor = back.foreColor;
    const int fillStyle = back.fillStyle, drawWidth = back.drawWidth;
    back.foreColor = HintColour;
    back.fillStyle = FillTransparent;
    back.drawWidth = 2;
    DrawCircle(back, CellCentre(cell.x), CellCentre(cell.y), 5);
    back.foreColor = foreColor;
    back.fillStyle = fillStyle;
    back.drawWidth = drawWidth;
}

void DrawArc(Surface& back, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t xStart, std::int16_t yStart, std::int16_t xEnd, std::int16_t yEnd) {
    DrawArcPen(back, 3, White, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

bool HoverHighlightShows(const FrontState& front, const GameState& game) {
    return !TextOrListDrag(front.mouse) && game.phase == PhaseHumanMove && front.activeWindow == MainBar;
}

void DrawHoverHighlight(Surface& back, Surface& scratch, const FrontState& front, const GameState& game) {
    if (!HoverHighlightShows(front, game)) return;
    const std::optional<Cell>& hover = front.mouse.hover;
    if (!hover || !Position::OnBoard(*hover)) return;
    scratch.drawWidth = 1;
    scratch.fillStyle = FillSolid;
    scratch.fillColor = Rgb(224, 224, 224);
    scratch.foreColor = Rgb(224, 255, 224);
    DrawBox(scratch, 0, 0, CellPitch, BoardEnd - BoardOrigin);
    DrawBox(scratch, 0, 0, BoardEnd - BoardOrigin, CellPitch);
    for (const Rect& strip : HoverStripAreas(hover))
        CopyAnd(back, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, scratch, 0, 0);
}

std::vector<Rect> HoverStripAreas(const std::optional<Cell>& cell) {
    if (!cell || !Position::OnBoard(*cell)) return {};
    const Rect area = MarkArea(*cell);
    return {Rect{area.left, BoardOrigin, area.right, BoardEnd}, Rect{BoardOrigin, area.top, BoardEnd, area.bottom}};
}

}  // namespace tumik
