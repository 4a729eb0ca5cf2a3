#include "ui/mouse.h"

#include <optional>
#include <vector>

#include "display/board_geometry.h"
#include "display/display.h"
#include "display/info_window.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/status.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/commands.h"
#include "ui/review.h"

namespace tumik {

namespace {

const Rect MovesListCursorArea = MakeRect(459, 270, 121, 140);
const Rect InfoTextCursorArea = MakeRect(35, 86, 375, 259);
constexpr int WheelLines = 3;   // lines scrolled a notch

enum class ButtonEvent { Press, Release };

enum class ScrolledText { None, MovesList, InfoText };

// The text under the pointer that the drag cursor offers and the wheel scrolls.
ScrolledText TextUnder(const FrontState& front, Point point) {
    if (front.activeWindow == MainBar && PointInRect(point, MovesListCursorArea)) return ScrolledText::MovesList;
    if (front.activeWindow == InfoWindow && PointInRect(point, InfoTextCursorArea)) return ScrolledText::InfoText;
    return ScrolledText::None;
}

bool ShowsDragCursor(const FrontState& front, Point point) {
    if (front.activeWindow != MainBar && front.activeWindow != InfoWindow) return false;
    return TextUnder(front, point) != ScrolledText::None || TextOrListDrag(front.mouse);
}

// The offset of a dragged text, unclamped: it follows the pointer from where the drag
// began, so moving up by d pixels raises it by d.
int DraggedScroll(const MouseState& mouse, int scrollAtPress, Point pointer) {
    return scrollAtPress - (pointer.y - mouse.pressPoint.y);
}

// While the list or the text is dragged, its offset follows the pointer (in window pixels),
// kept inside the list or text.
void FollowDraggedScroll(FrontState& front, const GameRecord& list, Point pointer) {
    const MouseState& mouse = front.mouse;
    if (mouse.drag == DragKind::MovesList)
        front.movesListScroll = ShownMovesListScroll(DraggedScroll(mouse, front.movesListScrollAtPress, pointer), list);
    if (mouse.drag == DragKind::InfoText)
        front.infoScroll = ClampScroll(DraggedScroll(mouse, front.infoScrollAtPress, pointer), InfoTextExtent(front));
}

void StartDrag(Host& host, MouseState& mouse, Point point, DragKind kind) {
    mouse.pressPoint = point;
    mouse.drag = kind;
    host.CaptureMouse(true);
}

void BeginWindowDrag(Host& host, MouseState& mouse, Point point) {
    // Where the press happened on the screen: the pointer may have moved on since.
    mouse.dragScreenPoint = host.ScreenPointAt(point);
    StartDrag(host, mouse, point, DragKind::Window);
}

void BeginMovesListDrag(Host& host, FrontState& front, const GameRecord& list, Point point) {
    StartDrag(host, front.mouse, point, DragKind::MovesList);
    front.movesListScrollAtPress = ShownMovesListScroll(front.movesListScroll, list);
    ForgetShownHover(front.mouse);   // frames drawn during the drag show no highlight
}

void BeginInfoTextDrag(Host& host, FrontState& front, Point point) {
    StartDrag(host, front.mouse, point, DragKind::InfoText);
    front.infoScrollAtPress = ShownInfoScroll(front);
    ForgetShownHover(front.mouse);
}

void EndDrags(Host& host, MouseState& mouse) {
    if (AnyDrag(mouse)) host.CaptureMouse(false);
    mouse.drag = DragKind::None;
}

// The event position lags while the window moves, so the window follows the pointer
// on the screen instead.
void FollowWithWindow(Host& host, MouseState& mouse) {
    const Point now = host.PointerPosition();
    const int dx = now.x - mouse.dragScreenPoint.x, dy = now.y - mouse.dragScreenPoint.y;
    mouse.dragScreenPoint = now;
    if (dx != 0 || dy != 0) host.MoveWindowBy(dx, dy);
}

void UpdateControlHover(FrontState& front, Point point) {
    const WindowCode window = front.activeWindow;
    for (int slot = 1; slot <= front.controlCount[MainBar]; ++slot) front.Control(MainBar, slot).hover = false;
    for (int slot = 1; slot <= front.controlCount[window]; ++slot) front.Control(window, slot).hover = false;
    for (int slot = 1; slot <= front.controlCount[window]; ++slot) {
        UIControl& control = front.Control(window, slot);
        if (PointInRect(point, control.screen)) {
            control.hover = true;
            return;
        }
    }
}

void TrackHover(FrontState& front, Point point) {
    MouseState& mouse = front.mouse;
    mouse.hover = CellUnder(point);
    // Also while the board shows no highlight (after the game ended): a move within the
    // remembered cell then leaves the board alone.
    if (mouse.hover != mouse.lastHover && front.activeWindow == MainBar) {
        mouse.lastHover = mouse.hover;
        mouse.highlightHeldOff = false;   // a move's highlight comes back in another cell
        if (front.hint) front.hint->told = false;   // the status line tells of a hint until the highlight leaves its cell
    }
    UpdateControlHover(front, point);
}

// The slot of the active window's control under point; none while the list or the text is
// dragged, when the controls take no clicks.
std::optional<int> ControlSlotAt(const FrontState& front, Point point) {
    if (TextOrListDrag(front.mouse)) return std::nullopt;
    for (int slot = 1; slot <= front.controlCount[front.activeWindow]; ++slot)
        if (PointInRect(point, front.Control(front.activeWindow, slot).screen)) return slot;
    return std::nullopt;
}

// What a press that meets no control does.
enum class PressAction { Review, PlayCell, DragInfoText, DragMovesList, DragWindow };

PressAction OffControlPress(const FrontState& front, const GameState& game, Point point) {
    if (Reviewing(front)) return PressAction::Review;   // it plays from there or only ends the review
    if (front.activeWindow == MainBar && game.phase == PhaseHumanMove && PointInRect(point, BoardArea))
        return PressAction::PlayCell;
    if (front.activeWindow == InfoWindow && PointInRect(point, BoardArea)) return PressAction::DragInfoText;
    if (PointInRect(point, MovesListPressArea)) return PressAction::DragMovesList;
    return PressAction::DragWindow;
}

// A press lights the control under the pointer; a release over the control that was
// pressed runs its command. False when the pointer is over no control. The caller shows
// the frame.
bool ControlMouseEvent(Session& session, ButtonEvent event, Point point) {
    FrontState& front = session.front;
    if (TextOrListDrag(front.mouse)) return false;   // a drag leaves the controls' hover as it was
    UpdateControlHover(front, point);
    if (const auto slot = ControlSlotAt(front, point)) {
        UIControl& control = front.Control(front.activeWindow, *slot);
        if (event == ButtonEvent::Press) {
            control.pressed = control.hover = true;
        } else if (control.pressed) {
            control.pressed = control.hover = false;
            ExecuteCommand(session, control.command);
        }
        return true;
    }
    return false;
}

void BoardClick(Session& session, Point point) {
    const std::optional<Cell> cell = CellUnder(point);
    if (!cell) return;
    PlayCell(session, *cell);
}

// A press off the controls while reviewing: it plays the cell from the shown position where
// it can, and anywhere else it only ends the review.
void ReviewClick(Session& session, Point point) {
    const std::optional<Cell> cell = CellUnder(point);
    if (cell && PlaysFromShownPosition(session, *cell)) PlayFromShownPosition(session, *cell);
    else EndReview(session.front);
}

}  // namespace

bool InputBlocked(const GameState& game, const FrontState& front) {
    return game.phase == PhaseThinking || game.phase == PhaseAnimation || front.review.analysisProgress.total > 0;
}

void PlayCell(Session& session, const Cell& cell) {
    if (session.game.position.Field(cell) != 0) {
        session.host.Beep();
        return;
    }
    session.front.hint.reset();   // a hint is for the position before the move
    PlayHumanMove(session.Flow(), cell);
}

bool StartsWindowDrag(const FrontState& front, const GameState& game, Point point) {
    return !InputBlocked(game, front) && !ControlSlotAt(front, point) &&
           OffControlPress(front, game, point) == PressAction::DragWindow;
}

void OnMouseDown(Session& session, Point point) {
    if (InputBlocked(session.game, session.front)) return;
    FrontState& front = session.front;
    if (!ControlMouseEvent(session, ButtonEvent::Press, point)) {
        switch (OffControlPress(front, session.game, point)) {
            case PressAction::Review: ReviewClick(session, point); break;
            case PressAction::PlayCell: BoardClick(session, point); break;
            case PressAction::DragInfoText: BeginInfoTextDrag(session.host, front, point); break;
            case PressAction::DragMovesList: BeginMovesListDrag(session.host, front, session.game.record, point); break;
            case PressAction::DragWindow: BeginWindowDrag(session.host, front.mouse, point); break;
        }
    }
    if (session.host.QuitRequested()) return;
    ShowFrame(session);
}

void OnMouseMove(Session& session, Point point) {
    if (InputBlocked(session.game, session.front)) return;
    FrontState& front = session.front;
    MouseState& mouse = front.mouse;
    session.host.SetDragCursor(ShowsDragCursor(front, point));
    switch (mouse.drag) {
        case DragKind::MovesList:
        case DragKind::InfoText: FollowDraggedScroll(front, session.game.record, PointerInWindow(session.host)); break;
        case DragKind::Window: FollowWithWindow(session.host, mouse); return;
        case DragKind::None: TrackHover(front, point); break;
    }
    ShowFrame(session, point);
}

void OnMouseUp(Session& session, Point point) {
    if (InputBlocked(session.game, session.front)) return;   // a drag outlives a release that comes meanwhile
    FrontState& front = session.front;
    const bool textOrList = TextOrListDrag(front.mouse);
    EndDrags(session.host, front.mouse);
    ControlMouseEvent(session, ButtonEvent::Release, point);
    for (int slot = 1; slot <= front.controlCount[front.activeWindow]; ++slot)
        front.Control(front.activeWindow, slot).pressed = false;
    if (session.host.QuitRequested()) return;   // quitting draws nothing more
    // After a drag the pointer and the status line would otherwise tell of it until the next move.
    if (textOrList) session.host.SetDragCursor(ShowsDragCursor(front, point));
    ShowFrame(session);
}

void OnMouseWheel(Session& session, Point point, int notches) {
    FrontState& front = session.front;
    MouseState& mouse = front.mouse;
    if (InputBlocked(session.game, session.front) || AnyDrag(mouse)) return;
    const GameRecord& list = session.game.record;
    switch (TextUnder(front, point)) {
        case ScrolledText::MovesList: {
            const int shown = ShownMovesListScroll(front.movesListScroll, list);
            const int by = -notches * WheelLines * MovesListExtent(list).line;
            front.movesListScroll = ShownMovesListScroll(shown + by, list);
            break;
        }
        case ScrolledText::InfoText: ScrollInfoTextBy(front, -notches * WheelLines * InfoTextExtent(front).line); break;
        case ScrolledText::None: break;
    }
    ShowFrame(session);
}

}  // namespace tumik
