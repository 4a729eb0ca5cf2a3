/*
 * Draws the panel at the right of the board and the board's coordinate labels, and does the scroll
 * arithmetic for the moves list. The offset kept in front may stem from a longer list, so it
 * passes through ShownMovesListScroll before it is used. DrawMovesList writes the lines that can
 * show on a scratch surface and copies a 135-pixel slice into the panel, so it has to run after
 * DrawPlayerPanel has laid the panel's picture. ClampScroll is shared with the information window,
 * which passes its own extent.
 */
#include "display/moves_list.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "assets/sprite_sheet.h"
#include "display/board_geometry.h"
#include "display/display.h"
#include "display/text.h"
#include "game/game.h"

namespace tumik {

namespace {

constexpr std::uint32_t White = Rgb(255, 255, 255);
constexpr std::uint32_t Green = Rgb(0, 255, 0);
constexpr std::uint32_t Yellow = Rgb(255, 255, 0);   // the half a review shows
constexpr int LineHeight = 15;
// Nine lines of 15 pixels, the height of MovesListArea.
constexpr int ListView = 135;

// The number, the point and spaces up to a width of five, so the move columns align.
std::string PairNumberText(int number) {
    // 7 gives "7." and three spaces, 42 gives "42." and two, 100 gives "100." and one: five
    // characters in each case.
    std::string text = std::to_string(number) + ". ";
    if (number < 100) text += ' ';
    if (number < 10) text += ' ';
    return text;
}

}  // namespace

// The inner max keeps the upper bound from going below 0, which std::clamp does not allow. With 20
// pairs the content is 300 pixels and the largest offset 300 - 135 = 165.
std::int16_t ClampScroll(int scroll, ScrollExtent extent) {
    // A text that fits its view is shown from its top.
    return static_cast<std::int16_t>(std::clamp(scroll, 0, std::max(0, extent.content - extent.view)));
}

// Counts a line for a pair that has no marks yet, too.
ScrollExtent MovesListExtent(const GameRecord& list) {
    return ScrollExtent{LineHeight * static_cast<int>(list.moves.size()), ListView, LineHeight};
}

// Moves the list no more than needed: up until the pair is the top line, down until it is the
// bottom line, not at all if it already shows whole. With 20 pairs, scroll 0 and pair 12, top is
// 165 and 180 > 135, so the result is 180 - 135 = 45, which shows pairs 4 to 12.
std::int16_t ScrollShowingPair(int scroll, const GameRecord& list, int pair) {
    const ScrollExtent extent = MovesListExtent(list);
    const int top = extent.line * (pair - 1);
    // The comparisons need the offset the list is really shown at, not a stale one from a longer
    // list.
    const int shown = ShownMovesListScroll(scroll, list);
    if (top < shown) return ClampScroll(top, extent);
    if (top + extent.line > shown + extent.view) return ClampScroll(top + extent.line - extent.view, extent);
    return static_cast<std::int16_t>(shown);
}

void DrawCoordinateLabels(Surface& back) {
    // The labels stand around the board, left of the panel, never on the board itself.
    const Rect around[] = {{0, 0, PanelLeft, BoardOrigin}, {0, BoardEnd, PanelLeft, WindowHeight},
                           {0, 0, BoardOrigin, WindowHeight}, {BoardEnd, 0, PanelLeft, WindowHeight}};
    if (std::none_of(std::begin(around), std::end(around), [&](const Rect& r) { return DrawingReaches(back, r); }))
        return;
    SetFontFace(back.font, "Courier", 9, true, false);
    back.foreColor = White;
    // Fifteen letters, one a column; a larger Position::Size would need more of them here.
    static const std::string letters = "abcdefghijklmno";
    for (int c = 1; c <= Position::Size; ++c) {
        const int x = CellEdge(c) + 10;
        DrawText(back, x, 18, letters.substr(c - 1, 1));
        DrawText(back, x, 412, letters.substr(c - 1, 1));
    }
    for (int r = 1; r <= Position::Size; ++r) {
        const int y = CellEdge(r) + 5;
        const std::string number = std::to_string(r);
        // A single digit starts 4 pixels further right than two digits, so that both sit about the
        // middle of the same strip.
        DrawText(back, r < 10 ? 22 : 18, y, number);
        DrawText(back, r < 10 ? 416 : 412, y, number);
    }
}

void DrawPlayerPanel(Surface& back, const FrontState& front, const GameState& game, const Surface& sprites) {
    // The picture covers the whole panel and wipes what was drawn there before, so the buttons,
    // names and moves list have to follow it.
    CopyRect(back, PanelLeft, 0, sprites, MakeRect(sprite::Panel), false);
    DrawControls(back, front, MainBar, sprites);
    // The side-to-move marks and the players' lines lie inside the player info area.
    if (!DrawingReaches(back, PlayerInfoArea)) return;
    back.drawWidth = 2;
    // Keeps the circles below as rings.
    back.fillStyle = FillTransparent;
    back.foreColor = Green;
    DrawLine(back, 470, 225, 477, 232);
    DrawLine(back, 477, 225, 470, 232);
    back.foreColor = Rgb(100, 100, 255);
    DrawCircle(back, 474, 242, 4);
    // The mark beside the list's top shows one side, chosen by the game's panelShowsX; the cross
    // and ring above it are fixed labels for the two player lines.
    if (game.panelShowsX) {
        back.foreColor = Green;
        DrawLine(back, 464, 275, 472, 283);
        DrawLine(back, 472, 275, 464, 283);
    } else {
        back.foreColor = Rgb(120, 120, 255);
        DrawCircle(back, 468, 280, 4);
    }
    SetFontFace(back.font, "Courier", 10, true, false);
    back.foreColor = White;
    const auto [xType, oType] = PanelPlayers(front, game);
    DrawText(back, 480, 220, ": " + PlayerTypeName(xType));
    DrawText(back, 480, 233, ": " + PlayerTypeName(oType));
}

std::array<PlayerType, 2> PanelPlayers(const FrontState& front, const GameState& game) {
    if (front.activeWindow == SettingsWindow) return {front.saved.xPlayer, front.saved.oPlayer};
    return {game.record.xPlayer, game.record.oPlayer};
}

void ResetMovesListScroll(FrontState& front, const GameRecord& list) {
    const ScrollExtent extent = MovesListExtent(list);
    // The full height is more than the largest offset, so the clamp turns it into the bottom
    // position: 12 pairs give 180, cut to 45. A list of up to nine pairs gives 0.
    front.movesListScroll = ClampScroll(extent.content, extent);
}

std::int16_t ShownMovesListScroll(int scroll, const GameRecord& list) {
    return ClampScroll(scroll, MovesListExtent(list));
}

void DrawMovesList(Surface& back, Surface& lines, const FrontState& front, const GameState& game) {
    if (!DrawingReaches(back, MovesListArea)) return;
    lines.foreColor = 0;
    lines.fillStyle = FillSolid;
    lines.fillColor = 0;
    // Room for ten lines of 15 pixels, as many as are written for a scrolled list; it also blacks
    // out the last drawing.
    DrawBox(lines, 0, 0, 100, 150);
    SetFontFace(lines.font, "Courier", 10, true, false);
    lines.foreColor = White;

    const auto& moves = game.record.moves;
    const int n = static_cast<int>(moves.size());
    const int scroll = ShownMovesListScroll(front.movesListScroll, game.record);
    int first = 1, last = n;
    if (LineHeight * n > ListView) {
        // Scroll 50 gives first 4 and last 13. Pair 4 is written at y 0, and the copy starts 50 -
        // 45 = 5 pixels down.
        first = scroll / LineHeight + 1;
        last = first + 9;   // ten lines cover any sub-line offset of the nine-line view
    }

    // The reviewed mark m is a half of pair (m + 1) / 2, X's when m is odd.
    const int reviewed = front.review.shownMarks.value_or(0);
    const auto half = [&](int x, int y, const Cell& cell, int mark) {
        // Marks count from 1, so the 0 that stands for no review matches no half.
        lines.foreColor = mark == reviewed ? Yellow : White;
        DrawText(lines, x, y, cell.Name());
    };
    int y = 0;
    for (int i = first; i <= last && i <= n; ++i, y += LineHeight) {
        const MovePair& pair = moves[i - 1];
        // The half written before may have left the colour yellow.
        lines.foreColor = White;
        DrawText(lines, 0, y, PairNumberText(pair.number));
        // A pair with no X half ends the list with its number alone; one with no O half ends it
        // after X's cell.
        if (!pair.xHalf) break;
        // Pair 3 holds marks 5 and 6. The index i gives the mark here, while the number written is
        // the pair's own.
        half(40, y, *pair.xHalf, 2 * i - 1);
        if (!pair.oHalf) break;
        half(70, y, *pair.oHalf, 2 * i);
    }
    lines.foreColor = White;
    const int top = scroll - LineHeight * (first - 1);
    CopyRect(back, MovesListArea.left, MovesListArea.top, lines,
             MakeRect(0, static_cast<std::int16_t>(top), 100, ListView), true);
}

}  // namespace tumik
