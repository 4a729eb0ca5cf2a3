#include "ui/mouse.h"

#include "display/display.h"
#include "display/info_window.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/status.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/commands.h"

namespace {

const Rect MovesListCursorArea = MakeRect(459, 270, 121, 140);
const Rect InfoTextCursorArea = MakeRect(35, 86, 375, 259);

// Events that arrive while the computer thinks or an animation runs change nothing.
bool InputBlocked() { return GamePhase == PhaseThinking || GamePhase == PhaseAnimation; }

int CellIndex(int pixel) { return (pixel - 35) / 25 + 1; }

bool TextOrListDrag() { return Front().Mouse.MovesListDragging || Front().Mouse.InfoTextDragging; }

bool ShowsDragCursor(Point point) {
    FrontState& front = Front();
    if (front.ActiveWindow == MainBar) return PointInRect(point, MovesListCursorArea) || TextOrListDrag();
    if (front.ActiveWindow == InfoWindow) return PointInRect(point, InfoTextCursorArea) || TextOrListDrag();
    return false;
}

void StartDrag(Point point, bool& flag) {
    Front().Mouse.PressPoint = point;
    flag = true;
    GetHost().CaptureMouse(true);
}

// The event position lags while the window moves, so the window follows the pointer
// on the screen instead.
void FollowWithWindow() {
    FrontState& front = Front();
    Host& host = GetHost();
    const Point now = host.GetCursorPos();
    const int dx = now.x - front.Mouse.DragScreenPoint.x, dy = now.y - front.Mouse.DragScreenPoint.y;
    front.Mouse.DragScreenPoint = now;
    if (dx != 0 || dy != 0) host.MoveWindowBy(dx, dy);
}

void TrackHover(Point point) {
    FrontState& front = Front();
    UpdateHoverCell(point);
    if ((front.Mouse.HoverCol != front.Mouse.LastHoverCol || front.Mouse.HoverRow != front.Mouse.LastHoverRow) &&
        front.ActiveWindow == MainBar) {
        front.Mouse.LastHoverCol = front.Mouse.HoverCol;
        front.Mouse.LastHoverRow = front.Mouse.HoverRow;
        front.Mouse.RedrawBoard = true;
        // The board is redrawn without a highlight after the game ended.
        if (!HoverHighlightShows(front)) ForgetShownHover(front.Mouse);
    }
    UpdateControlHover(point);
}

void RedrawAfterMove() {
    FrontState& front = Front();
    const Canvas canvas = DisplayCanvas();
    if (front.Mouse.RedrawBoard) {
        DrawBoard(canvas.Back, canvas.Sprites);
        DrawMarks(canvas.Back, Position);
        DrawHoverHighlight(canvas.Back, canvas.Scratch, front);
    }
    if (front.Mouse.RedrawMovesList) {
        DrawPlayerPanel(canvas.Back, front, canvas.Sprites);
        DrawMovesList(canvas.Back, canvas.Scratch, front);
    }
    if (front.Mouse.RedrawInfo) DrawInfoWindow(canvas.Back, canvas.Work, front, canvas.Sprites);
    DrawControls(canvas.Back, front, front.ActiveWindow, canvas.Sprites);
    DrawStatusLine(canvas.Back, front, canvas.Sprites);
    PresentScene();
}

}  // namespace

void Form_MouseDown(Point point) {
    FrontState& front = Front();
    if (InputBlocked()) return;
    if (!ControlMouseEvent(0, point)) {
        if (front.ActiveWindow == MainBar && GamePhase == PhaseHumanMove && PointInRect(point, BoardArea))
            BoardClick(point);
        else if (front.ActiveWindow == InfoWindow && PointInRect(point, BoardArea))
            BeginInfoTextDrag(point);
        else if (PointInRect(point, MovesListPressArea))
            BeginMovesListDrag(point);
        else
            BeginWindowDrag(point);
    }
    if (GetHost().QuitRequested()) return;
    DrawControls(BackSurface(), front, front.ActiveWindow, SpriteSurface());
    PresentScene();
}

void Form_MouseMove(Point point) {
    FrontState& front = Front();
    if (InputBlocked()) return;
    GetHost().SetDragCursor(ShowsDragCursor(point));
    front.Mouse.RedrawBoard = front.Mouse.RedrawMovesList = front.Mouse.RedrawInfo = false;
    if (front.Mouse.MovesListDragging) {
        FollowDraggedScroll(front);
        front.Mouse.RedrawMovesList = true;
    } else if (front.Mouse.InfoTextDragging) {
        FollowDraggedScroll(front);
        front.Mouse.RedrawInfo = true;
    } else if (front.Mouse.WindowDragging) {
        FollowWithWindow();
        return;
    } else {
        TrackHover(point);
    }
    RedrawAfterMove();
}

void Form_MouseUp(Point point) {
    FrontState& front = Front();
    if (InputBlocked()) return;   // a drag outlives a release that comes meanwhile
    const bool textOrList = TextOrListDrag();
    EndDrags();
    const bool redrawn = ControlMouseEvent(1, point);
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot)
        front.Controls[front.ActiveWindow][slot].Pressed = false;
    if (textOrList && !redrawn) {
        // Otherwise the status line and the pointer would tell of the drag until the next move.
        GetHost().SetDragCursor(ShowsDragCursor(point));
        DrawStatusLine(BackSurface(), front, SpriteSurface());
        PresentScene();
    }
}

bool ControlMouseEvent(int kind, Point point) {
    FrontState& front = Front();
    if (TextOrListDrag()) return false;
    UpdateControlHover(point);
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot) {
        UIControl& control = front.Controls[front.ActiveWindow][slot];
        if (!PointInRect(point, control.Screen)) continue;
        if (kind == 0) {
            control.Pressed = control.Hover = true;
        } else if (control.Pressed) {
            control.Pressed = control.Hover = false;
            ExecuteCommand(control.Command);
            if (GetHost().QuitRequested()) return true;   // quitting draws nothing more
        }
        DrawScene(DisplayCanvas(), front, Position);
        PresentScene();
        return true;
    }
    return false;
}

void UpdateControlHover(Point point) {
    FrontState& front = Front();
    for (int slot = 1; slot <= front.ControlCount[MainBar]; ++slot) front.Controls[MainBar][slot].Hover = false;
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot)
        front.Controls[front.ActiveWindow][slot].Hover = false;
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot) {
        UIControl& control = front.Controls[front.ActiveWindow][slot];
        if (PointInRect(point, control.Screen)) {
            control.Hover = true;
            return;
        }
    }
}

void UpdateHoverCell(Point point) {
    FrontState& front = Front();
    if (point.x < 35 || point.x > 410 || point.y < 35 || point.y > 410) {
        front.Mouse.HoverCol = front.Mouse.HoverRow = -1;
        return;
    }
    front.Mouse.HoverCol = static_cast<std::int16_t>(CellIndex(point.x));
    front.Mouse.HoverRow = static_cast<std::int16_t>(CellIndex(point.y));
}

void BoardClick(Point point) {
    const int x = CellIndex(point.x), y = CellIndex(point.y);
    if (!c_Position::OnBoard(y, x)) return;
    if (Position.Field(y, x) != 0) {
        GetHost().Beep();
        return;
    }
    PlayHumanMove(y, x);
}

void BeginWindowDrag(Point point) {
    FrontState& front = Front();
    // Where the press happened on the screen: the pointer may have moved on since.
    const Point window = GetHost().WindowPosition();
    front.Mouse.DragScreenPoint = Point{window.x + point.x, window.y + point.y};
    StartDrag(point, front.Mouse.WindowDragging);
}

void BeginMovesListDrag(Point point) {
    FrontState& front = Front();
    StartDrag(point, front.Mouse.MovesListDragging);
    front.MovesListScrollAtPress = ShownMovesListScroll(front.MovesListScroll, MoveList);
    ForgetShownHover(front.Mouse);   // frames drawn during the drag show no highlight
}

void BeginInfoTextDrag(Point point) {
    FrontState& front = Front();
    StartDrag(point, front.Mouse.InfoTextDragging);
    front.InfoScrollAtPress = ShownInfoScroll(front);
    ForgetShownHover(front.Mouse);
}

void EndDrags() {
    FrontState& front = Front();
    if (front.Mouse.MovesListDragging || front.Mouse.InfoTextDragging || front.Mouse.WindowDragging)
        GetHost().CaptureMouse(false);
    front.Mouse.MovesListDragging = front.Mouse.InfoTextDragging = front.Mouse.WindowDragging = false;
}

int DraggedScroll(int scrollAtPress) { return scrollAtPress - (PointerInWindow().y - Front().Mouse.PressPoint.y); }

void FollowDraggedScroll(FrontState& front) {
    if (front.Mouse.MovesListDragging)
        front.MovesListScroll = ShownMovesListScroll(DraggedScroll(front.MovesListScrollAtPress), MoveList);
    if (front.Mouse.InfoTextDragging) {
        const ScrollExtent extent = InfoTextExtent(front);
        front.InfoScroll =
            extent.Content <= extent.View ? 0 : ClampScroll(DraggedScroll(front.InfoScrollAtPress), extent);
    }
}
