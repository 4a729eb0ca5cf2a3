/*
 * Composes the game's frame on the back surface and brings it to the window. Compose paints from
 * back to front, and several steps rely on pen or fill settings left by the step before.
 * DrawFrameChanges compares the look of the frame last drawn with the new one, composes within a
 * clip of the differing parts and adds them to the unpresented region, which PresentFrameChanges
 * sends to the window and empties. Drawing and presenting are thus separate, and several drawings
 * can add up before one presentation. The same functions that decide what shows, such as
 * ShownPosition and WinOutlineShows, serve game and review alike.
 */
#include "display/scene.h"

#include <cassert>
#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "assets/sprite_sheet.h"
#include "display/display.h"
#include "display/frame_look.h"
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

// Laid in this order, so a later piece covers an earlier one where they overlap. The edges start
// at 30, 120, 210 and 300, and the bottom right corner is made of two pieces.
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
        // The main bar is no pop-up window: the board stays uncovered.
        case MainBar: break;
    }
}

void DrawPositionMarks(Surface& back, const Position& position) {
    // The width stays set afterwards, and DrawMarks relies on it when it paints the last mark over
    // in white.
    back.drawWidth = 3;
    for (int r = 1; r <= Position::Size; ++r)
        for (int c = 1; c <= Position::Size; ++c) {
            const int v = position.Field(Cell{c, r});
            // In a position's fields -1 is X and 1 is O; other values draw nothing.
            if (v == -1) DrawCross(back, CellCentre(c), CellCentre(r), XColour);
            else if (v == 1) DrawNought(back, CellCentre(c), CellCentre(r), OColour);
        }
}

// The win by fours of the side to move in the reviewed position, as small numbers in the
// order of play, each in the colours of the side that plays it; the surface's drawing
// state is kept.
void DrawFoursNumbers(Surface& back, const GameReview& review) {
    const FoursLine* line = ShownWinByFours(review);
    // No win by fours to show, or no review: nothing is drawn and no state has been touched.
    if (!line) return;
    const std::uint32_t foreColor = back.foreColor, fillColor = back.fillColor;
    const int fillStyle = back.fillStyle, drawWidth = back.drawWidth;
    const bool xAttacks = review.position.turn == 0;
    // Handed to the text call itself, so the surface's own font needs no saving.
    TextFont font;
    SetFontFace(font, "Arial", 8, true, false);
    back.fillStyle = FillSolid;
    back.drawWidth = 1;
    for (std::size_t i = 0; i < line->cells.size(); ++i) {
        const Cell& cell = line->cells[i];
        // The attacker plays the even indexes. If X attacks, index 0 is X's and 1 is O's; if O
        // attacks, index 0 gives true == false and is O's.
        const bool x = (i % 2 == 0) == xAttacks;
        // The same colour for edge and fill makes a solid disc, on which the number is then
        // written.
        back.foreColor = back.fillColor = x ? XColour : OColour;
        DrawCircle(back, CellCentre(cell.x), CellCentre(cell.y), 7);
        back.foreColor = x ? Rgb(0, 0, 0) : White;
        // Indexes start at 0 and the numbers at 1; the text's top lies 7 pixels above the centre,
        // level with the disc's top.
        DrawTextOnSurface(back, static_cast<std::int16_t>(CellCentre(cell.x)),
                          static_cast<std::int16_t>(CellCentre(cell.y) - 7), std::to_string(i + 1), font,
                          CaptionFormat);
    }
    back.foreColor = foreColor;
    back.fillColor = fillColor;
    back.fillStyle = fillStyle;
    back.drawWidth = drawWidth;
}

}  // namespace

// Points into the review's own analysis, so the result must not be kept once the review changes.
// It is null outside a review and for a verdict other than a win.
const FoursLine* ShownWinByFours(const GameReview& review) {
    if (!review.shownMarks) return nullptr;
    const std::vector<MarkAnalysis>& marks = review.analysis.marks;
    const std::size_t shown = static_cast<std::size_t>(*review.shownMarks);
    // With s marks shown, the position is the one before mark s + 1, which is marks[s]. For 3
    // marks of 10 that is marks[3].before; with all 10 shown there is no next mark, and the
    // analysis of the end is taken.
    const FoursLine& line = shown < marks.size() ? marks[shown].before : review.analysis.end;
    return line.verdict == ai::FoursVerdict::Win ? &line : nullptr;
}

namespace {

// The record's last mark: the game keeps an empty pair after O's half, and none before X's first.
std::optional<LastMove> LastMoveOf(const GameRecord& record) {
    for (auto pair = record.moves.rbegin(); pair != record.moves.rend(); ++pair) {
        // O plays second in a pair, so its half is the later one and is looked at first. A pair
        // with neither half is passed over.
        if (pair->oHalf) return LastMove{*pair->oHalf, false};
        if (pair->xHalf) return LastMove{*pair->xHalf, true};
    }
    return std::nullopt;
}

// The board's tiles cover its square whole, so the background is laid around it only.
void DrawBackground(Surface& back) {
    // A copy of the caller's clip, put back below: the steps of Compose that follow must draw
    // inside the original one.
    const std::optional<Region> clip = back.clip;
    // No clip means the whole frame, which needs a region of its own before the board can be taken
    // out.
    Region around = clip ? *clip : Region(WholeFrame);
    around.Remove(BoardArea);
    back.clip = std::move(around);
    DrawBox(back, 0, 0, 630, 445);
    back.clip = clip;
}

// The frame as a whole, with the status line as given; the surfaces are there.
void Compose(const Canvas& canvas, const FrontState& front, const GameState& game, const StatusLook& status) {
    // The order is from back to front: marks lie on the board, the list on the panel, a pop-up
    // window over both board and marks. Moving a call can hide its drawing or change the pen and
    // fill that the next one finds.
    Surface& back = canvas.back;
    // The outline keeps the last fore colour; it lies under the frame and panel art.
    back.drawWidth = 10;
    back.fillColor = 0;
    back.fillStyle = FillSolid;
    DrawBackground(back);
    DrawBoardFrame(back, canvas.sprites);
    DrawBoard(back, canvas.sprites);
    DrawCoordinateLabels(back);
    DrawMarks(back, front, game);
    DrawHintMarker(back, front, game);
    DrawPlayerPanel(back, front, game, canvas.sprites);
    DrawMovesList(back, canvas.scratch, front, game);
    DrawPopUpWindow(canvas, front);
    // Paints the controls of the open window, the main bar's when there is none. The settings
    // window gets its buttons here, as its own drawing leaves them out.
    DrawControls(back, front, front.activeWindow, canvas.sprites);
    // Combines with the pixels already there, so the board and marks must be finished before it.
    DrawHoverHighlight(back, canvas.hoverColumn, canvas.hoverRow, front, game);
    DrawStatusLine(back, status, canvas.sprites);
}

}  // namespace

// Composes without comparing looks and does not itself record anything in surfaces.shown; a later
// DrawFrameChanges still compares with the look it kept.
void DrawScene(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game, Point pointer) {
    RestoreLostSurfaces(surfaces);
    Compose(CanvasOf(surfaces), front, game, StatusLookOf(front, game, [pointer] { return pointer; }));
}

void DrawFrameChanges(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game,
                      const PointerQuery& pointer) {
    ShownFrame& shown = surfaces.shown;
    // A lost frame holds nothing known any more.
    if (surfaces.back && surfaces.back->IsLost()) shown.look.reset();
    RestoreLostSurfaces(surfaces);
    FrameLook look = LookOf(front, game, pointer);
    const Region changed = shown.look ? ChangedParts(*shown.look, look) : Region(WholeFrame);
    Region parts;
    // Some changed areas (an outline near the edge) reach past the frame.
    for (const Rect& r : changed.Parts()) parts.Add(Intersection(r, WholeFrame));
    // Pixels that were painted straight onto the frame do not appear in its look, so the
    // comparison cannot find them; NoteDrawnOver keeps their areas for this step.
    parts.Add(shown.drawnOver);
    if (!parts.IsEmpty()) {
        const Canvas canvas = CanvasOf(surfaces);
        // Compose runs through its steps in full, but the clip confines them to the changed parts,
        // and costly steps such as the moves list leave early when the clip misses them.
        canvas.back.clip = parts;
        Compose(canvas, front, game, look.status);
        // Later drawing on the back surface must not stay confined to these parts.
        canvas.back.clip.reset();
    }
    // Moved after Compose, which still reads the status from it.
    shown.look = std::move(look);
    shown.drawnOver = Region();
    // Added, not assigned: parts of an earlier drawing may still be waiting for their
    // presentation.
    shown.unpresented.Add(parts);
}

void PresentFrameChanges(Host& host, DisplaySurfaces& surfaces) {
    Region& parts = surfaces.shown.unpresented;
    // When the parts add up to the full frame, one whole presentation replaces a series of pieces.
    if (parts.Area() == static_cast<long long>(WindowWidth) * WindowHeight) PresentScene(host, *surfaces.back);
    else if (!parts.IsEmpty()) PresentSceneParts(host, *surfaces.back, parts.Parts());
    // Emptied after either branch, so the next call sends just what has changed since.
    parts = Region();
}

void DrawFrameChanges(const Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game) {
    DrawFrameChanges(surfaces, front, game, [&host] { return PointerInWindow(host); });
}

// Takes the pointer from the host, while the overload below works with a fixed position given by
// its caller.
void ShowFrameChanges(Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game) {
    DrawFrameChanges(host, surfaces, front, game);
    PresentFrameChanges(host, surfaces);
}

void ShowFrameChanges(Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game,
                      Point pointer) {
    DrawFrameChanges(surfaces, front, game, [pointer] { return pointer; });
    PresentFrameChanges(host, surfaces);
}

// Presents the whole frame even if nothing has changed, for a window whose contents have to be put
// back.
void RepaintFrame(Host& host, DisplaySurfaces& surfaces, const FrontState& front, const GameState& game) {
    DrawFrameChanges(host, surfaces, front, game);
    // The whole frame goes out next, so parts still waiting would otherwise be sent a second time
    // by PresentFrameChanges.
    surfaces.shown.unpresented = Region();
    PresentScene(host, *surfaces.back);
}

// For code that paints on the back surface directly. The area is noted twice: drawnOver makes the
// next DrawFrameChanges compose it again, and unpresented makes the next presentation send it as
// it is now.
void NoteDrawnOver(DisplaySurfaces& surfaces, const Rect& area) {
    surfaces.shown.drawnOver.Add(area);
    surfaces.shown.unpresented.Add(area);
}

void DrawBoardFrame(Surface& back, const Surface& sprites) {
    for (const Piece& p : FramePieces)
        for (int i = 0; i < p.repeat; ++i)
            CopyRect(back, p.x + p.dx * i, p.y + p.dy * i, sprites, MakeRect(p.source), false);
}

void DrawBoard(Surface& back, const Surface& sprites) {
    const Rect tileA = MakeRect(sprite::BoardTileA), tileB = MakeRect(sprite::BoardTileB);
    // Tiles alternate like a chessboard, with tileB where i + j is even, as in the top left
    // corner.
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
    // Keeps the boxes below from filling the board. DrawMarks also relies on it: DrawNought and
    // DrawWinOutline set no fill style and draw hollow shapes because this one is still in force.
    back.fillStyle = FillTransparent;
    const std::uint32_t outlines[] = {Rgb(150, 150, 80), Rgb(250, 250, 150), Rgb(150, 150, 150)};
    // Three boxes one inside the other, starting on the board's edge and each a pixel further out.
    for (int d = 0; d < 3; ++d) {
        back.foreColor = outlines[d];
        DrawBox(back, BoardOrigin - d, BoardOrigin - d, BoardEnd + d, BoardEnd + d);
    }
}

// In a review the position is the one kept by the review, so the running game's position is left
// alone while the player looks back.
const Position& ShownPosition(const FrontState& front, const GameState& game) {
    return front.review.shownMarks ? front.review.position : game.position;
}

std::optional<LastMove> ShownLastMark(const FrontState& front, const GameState& game) {
    const GameReview& review = front.review;
    if (!review.shownMarks) return LastMoveOf(game.record);
    // The review stands before the first mark, so there is none to point out; it also keeps the
    // index below from reaching -1.
    if (*review.shownMarks == 0) return std::nullopt;
    // With 3 marks shown the last one is marks[2]. The count must not exceed the number of
    // analysed marks.
    const MarkAnalysis& mark = review.analysis.marks[*review.shownMarks - 1];
    return LastMove{mark.cell, mark.byX};
}

bool WinOutlineShows(const FrontState& front, const GameState& game) {
    // A draw has winner 0 and shows no outline; the start cell is needed because the outline is
    // placed from it.
    if (!game.gameOver || game.winner == 0 || !game.winLine.start) return false;
    const GameReview& review = front.review;
    // A review shows it on the end of the game only.
    if (review.shownMarks) return *review.shownMarks == static_cast<int>(review.analysis.marks.size());
    const auto& moves = game.record.moves;
    // Outside a review the record must hold at least X's first mark.
    return !moves.empty() && moves[0].xHalf.has_value();
}

void DrawMarks(Surface& back, const FrontState& front, const GameState& game) {
    DrawPositionMarks(back, ShownPosition(front, game));
    // The last mark is painted a second time in white, with the same shape and width, and so
    // covers its coloured copy.
    if (const std::optional<LastMove> last = ShownLastMark(front, game)) {
        const int x = CellCentre(last->cell.x), y = CellCentre(last->cell.y);
        if (last->x) DrawCross(back, x, y, White);
        else DrawNought(back, x, y, White);
    }
    if (WinOutlineShows(front, game)) DrawWinOutline(back, game.winLine);
    // Last, so that the numbered discs lie over marks and outline.
    DrawFoursNumbers(back, front.review);
}

// Sets the colour alone; the line width is the caller's.
void DrawCross(Surface& back, int x, int y, std::uint32_t colour) {
    back.foreColor = colour;
    DrawLine(back, x - 10, y - 10, x + 10, y + 10);
    DrawLine(back, x - 10, y + 10, x + 10, y - 10);
}

void DrawNought(Surface& back, int x, int y, std::uint32_t colour) {
    back.foreColor = colour;
    DrawCircle(back, x, y, 10);
}

// Gives the area that DrawWinOutline paints, so the two switches have to be changed together. For
// direction 1 and a start centre of (100, 200) the box is 80, 180 to 220, 220, and widened by the
// pen 76, 176 to 224, 224.
Rect WinOutlineArea(const WinningLine& line) {
    // Without a line there is no outline and the area is empty.
    if (!line.start) return Rect{};
    const int cx = CellCentre(line.start->x), cy = CellCentre(line.start->y);
    // The pens are 4 pixels wide at most, centred on or inside the boxes below.
    constexpr int Pen = 4;
    Rect box{cx - 20, cy - 20, cx + 21, cy + 21};
    switch (static_cast<int>(line.direction)) {
        case 0: box = Rect{cx - 20, cy - 20, cx + 20, cy + 120}; break;
        case 1: box = Rect{cx - 20, cy - 20, cx + 120, cy + 20}; break;
        case 2:
        case 3:
            // Starts inside out, so that the first arc sets all four sides and further arcs can
            // just widen the box.
            box = Rect{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
            for (const OutlineArc& a : DiagonalOutline(cx, cy, static_cast<int>(line.direction)))
                box = Rect{std::min<int>(box.left, a.left), std::min<int>(box.top, a.top),
                           std::max<int>(box.right, a.right), std::max<int>(box.bottom, a.bottom)};
            break;
        default: break;
    }
    return Rect{box.left - Pen, box.top - Pen, box.right + Pen, box.bottom + Pen};
}

void DrawWinOutline(Surface& back, const WinningLine& line) {
    back.foreColor = White;
    // DrawMarks calls this after WinOutlineShows has checked the start cell.
    assert(line.start);   // drawn only for a five
    const int cx = CellCentre(line.start->x), cy = CellCentre(line.start->y);
    // For the two ellipses; the diagonal arcs get a width of 3 from DrawArc. The 4 pixels in
    // WinOutlineArea cover both.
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

// A hint whose cell has been taken since no longer gives a marker.
std::optional<Cell> HintMarkerCell(const FrontState& front, const GameState& game) {
    if (!front.hint || game.position.Field(front.hint->hint.cell) != 0) return std::nullopt;
    return front.hint->hint.cell;
}

void DrawHintMarker(Surface& back, const FrontState& front, const GameState& game) {
    const std::optional<Cell> marked = HintMarkerCell(front, game);
    if (!marked) return;
    const Cell cell = *marked;
    // Saved and put back below, so that the marker leaves the pen and fill as it found them for
    // the next steps of Compose.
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

// Fixes pen width and colour itself, so the surface's own settings do not matter for the arcs.
void DrawArc(Surface& back, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t xStart, std::int16_t yStart, std::int16_t xEnd, std::int16_t yEnd) {
    DrawArcPen(back, 3, White, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

// The highlight belongs to a move that a click could make now: it is the human's turn, no window
// covers the board and no text or list is being dragged.
bool HoverHighlightShows(const FrontState& front, const GameState& game) {
    return !TextOrListDrag(front.mouse) && game.phase == PhaseHumanMove && front.activeWindow == MainBar;
}

// Adds the state of the mouse to HoverHighlightShows: the highlight is not held off and the
// pointer is over a cell of the board.
bool HoverHighlightDrawn(const FrontState& front, const GameState& game) {
    const std::optional<Cell>& hover = front.mouse.hover;
    return HoverHighlightShows(front, game) && !front.mouse.highlightHeldOff && hover && Position::OnBoard(*hover);
}

void MakeHoverStrips(DisplaySurfaces& surfaces) {
    // One cell wide and as high as the board; the row's strip below has the two sizes swapped.
    surfaces.hoverColumn = std::make_unique<Surface>(CellPitch, BoardEnd - BoardOrigin);
    surfaces.hoverRow = std::make_unique<Surface>(BoardEnd - BoardOrigin, CellPitch);
    // Both boxes on both strips: where they cross, the row's box lies over the column's.
    for (Surface* strip : {surfaces.hoverColumn.get(), surfaces.hoverRow.get()}) {
        strip->drawWidth = 1;
        strip->fillStyle = FillSolid;
        // Used as masks for an AND: 224 keeps the upper three bits of a colour part, so 255
        // becomes 224 and 100 becomes 96. The edge colour's 255 lets green through unchanged,
        // which gives a faint green border.
        strip->fillColor = Rgb(224, 224, 224);
        strip->foreColor = Rgb(224, 255, 224);
        DrawBox(*strip, 0, 0, CellPitch, BoardEnd - BoardOrigin);
        DrawBox(*strip, 0, 0, BoardEnd - BoardOrigin, CellPitch);
    }
}

void DrawHoverHighlight(Surface& back, const Surface& column, const Surface& row, const FrontState& front,
                        const GameState& game) {
    if (!HoverHighlightDrawn(front, game)) return;
    const std::vector<Rect> strips = HoverStripAreas(front.mouse.hover);   // the column's, then the row's
    // In the same order as the strips, since both are read with the index k.
    const Surface* pictures[] = {&column, &row};
    for (std::size_t k = 0; k < strips.size(); ++k) {
        const Rect& strip = strips[k];
        // Darkens what is there instead of covering it, so marks and grid stay visible under the
        // strips.
        CopyAnd(back, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, *pictures[k], 0, 0);
    }
}

std::vector<Rect> HoverStripAreas(const std::optional<Cell>& cell) {
    if (!cell || !Position::OnBoard(*cell)) return {};
    const Rect area = MarkArea(*cell);
    // Both strips run across the full board and cross at the cell; the order is fixed, because
    // DrawHoverHighlight pairs them with its pictures by index.
    return {Rect{area.left, BoardOrigin, area.right, BoardEnd}, Rect{BoardOrigin, area.top, BoardEnd, area.bottom}};
}

}  // namespace tumik
