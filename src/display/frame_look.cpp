#include "display/frame_look.h"

#include "display/display.h"
#include "display/info_window.h"
#include "display/moves_list.h"
#include "display/pop_up_windows.h"
#include "display/scene.h"

namespace tumik {

namespace {

BoardLook BoardLookOf(const FrontState& front, const GameState& game) {
    BoardLook look;
    const Position& shown = ShownPosition(front, game);
    for (int i = 0; i < Position::CellCount; ++i) look.fields[i] = static_cast<std::int8_t>(shown.Field(Cell::At(i)));
    if (const std::optional<LastMove> last = ShownLastMark(front, game)) look.lastMove = last->cell.Index();
    if (const std::optional<Cell> hint = HintMarkerCell(front, game)) look.hintMarker = hint->Index();
    if (const FoursLine* fours = ShownWinByFours(front.review)) {
        for (const Cell& cell : fours->cells) look.foursNumbers.push_back(cell.Index());
        look.foursXAttacks = front.review.position.turn == 0;
    }
    if (WinOutlineShows(front, game))
        look.outline = {game.winLine.start->x, game.winLine.start->y, static_cast<int>(game.winLine.direction)};
    const MouseState& mouse = front.mouse;
    if (HoverHighlightDrawn(front, game)) look.highlight = mouse.hover;
    return look;
}

PanelLook PanelLookOf(const FrontState& front, const GameState& game) {
    PanelLook look;
    look.xToMove = game.panelShowsX;
    const auto [x, o] = PanelPlayers(front, game);
    look.xShown = x;
    look.oShown = o;
    for (const MovePair& m : game.record.moves)
        look.moves.push_back({m.number, m.xHalf ? m.xHalf->Index() : -1, m.oHalf ? m.oHalf->Index() : -1});
    look.listScroll = ShownMovesListScroll(front.movesListScroll, game.record);
    look.reviewedMark = front.review.shownMarks.value_or(0);
    return look;
}

PopUpLook PopUpLookOf(const FrontState& front) {
    PopUpLook look;
    look.window = front.activeWindow;
    if (front.activeWindow == SoundWindow) {
        look.musicEnabled = front.sound.musicEnabled;
        look.soundEnabled = front.sound.soundEnabled;
        look.musicFileLine = SoundFileLine(front.sound);
    }
    if (front.activeWindow == InfoWindow) look.infoScroll = ShownInfoScroll(front);
    return look;
}

void AddStrips(Region& parts, const std::optional<Cell>& cell) {
    if (!cell) return;
    for (const Rect& strip : HoverStripAreas(cell)) parts.Add(strip);
}

void AddOutline(Region& parts, const std::optional<std::array<int, 3>>& outline) {
    if (!outline) return;
    parts.Add(WinOutlineArea(WinningLine{Cell{(*outline)[0], (*outline)[1]}, static_cast<LineDirection>((*outline)[2])}));
}

Region BoardChanges(const BoardLook& a, const BoardLook& b) {
    Region parts;
    for (int i = 0; i < Position::CellCount; ++i)
        if (a.fields[i] != b.fields[i] || (a.lastMove == i) != (b.lastMove == i) ||
            (a.hintMarker == i) != (b.hintMarker == i))
            parts.Add(MarkArea(Cell::At(i)));
    if (a.outline != b.outline) AddOutline(parts, a.outline), AddOutline(parts, b.outline);
    if (a.foursNumbers != b.foursNumbers || a.foursXAttacks != b.foursXAttacks)
        for (const BoardLook* look : {&a, &b})
            for (int i : look->foursNumbers) parts.Add(MarkArea(Cell::At(i)));
    if (a.highlight && b.highlight) {
        // The strips combine by AND, so a strip both highlights lay leaves its pixels alike.
        const std::vector<Rect> was = HoverStripAreas(a.highlight);
        const std::vector<Rect> is = HoverStripAreas(b.highlight);
        for (std::size_t k = 0; k < was.size(); ++k)
            if (!(was[k] == is[k])) parts.Add(was[k]), parts.Add(is[k]);
    } else if (a.highlight != b.highlight) {
        AddStrips(parts, a.highlight), AddStrips(parts, b.highlight);
    }
    return parts;
}

bool Holds(const std::vector<ControlLook>& controls, const ControlLook& c) {
    for (const ControlLook& d : controls)
        if (d == c) return true;
    return false;
}

}  // namespace

FrameLook LookOf(const FrontState& front, const GameState& game, const PointerQuery& pointer) {
    FrameLook look;
    look.board = BoardLookOf(front, game);
    look.panel = PanelLookOf(front, game);
    look.popUp = PopUpLookOf(front);
    auto addControls = [&](WindowCode window) {
        for (int slot = 1; slot <= front.controlCount[window]; ++slot)
            look.controls.push_back(ControlLookOf(front, window, slot));
    };
    addControls(MainBar);
    if (front.activeWindow != MainBar) addControls(front.activeWindow);
    look.status = StatusLookOf(front, game, pointer);
    return look;
}

Region ChangedParts(const FrameLook& before, const FrameLook& after) {
    Region parts = BoardChanges(before.board, after.board);
    if (before.panel != after.panel) parts.Add(PlayerInfoArea);
    if (before.popUp.window != after.popUp.window) {
        parts.Add(PopUpWindowArea);
    } else if (before.popUp != after.popUp) {
        const bool onlyText = before.popUp.window == InfoWindow;
        parts.Add(onlyText ? InfoTextArea : PopUpWindowArea);
    }
    // A control drawn otherwise, or only in one of the frames, is drawn again where it lies.
    for (const ControlLook& c : before.controls)
        if (!Holds(after.controls, c)) parts.Add(c.screen);
    for (const ControlLook& c : after.controls)
        if (!Holds(before.controls, c)) parts.Add(c.screen);
    if (before.status != after.status) parts.Add(StatusLineArea);
    return parts;
}

}  // namespace tumik
