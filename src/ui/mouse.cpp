#include "ui/mouse.h"

#include "display/display.h"
#include "display/moves_list.h"
#include "display/scene.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/commands.h"
#include "ui/controls.h"
#include "ui/info.h"
#include "ui/status.h"

MouseState Mouse;
const Rect BoardArea = MakeRect(35, 35, 375, 375);
const Rect MovesListPressArea = MakeRect(458, 240, 119, 190);

namespace {

const Rect MovesListCursorArea = MakeRect(459, 270, 121, 140);
const Rect InfoTextCursorArea = MakeRect(35, 86, 375, 259);

// Events that arrive while the computer thinks or an animation runs change nothing.
bool InputBlocked() { return Game().Phase == PhaseThinking || Game().Phase == PhaseAnimation; }

int CellIndex(int pixel) { return (pixel - 35) / 25 + 1; }

bool TextOrListDrag() { return Mouse.MovesListDragging || Mouse.InfoTextDragging; }

bool ShowsDragCursor(Point point) {
    if (ActiveWindow == MainBar) return PointInRect(point, MovesListCursorArea) || TextOrListDrag();
    if (ActiveWindow == InfoWindow) return PointInRect(point, InfoTextCursorArea) || TextOrListDrag();
    return false;
}

void StartDrag(Point point, bool& flag) {
    Mouse.PressPoint = point;
    flag = true;
    GetHost().CaptureMouse(true);
}

// The event position lags while the window moves, so the window follows the pointer
// on the screen instead.
void FollowWithWindow() {
    Host& host = GetHost();
    const Point now = host.GetCursorPos();
    const int dx = now.x - Mouse.DragScreenPoint.x, dy = now.y - Mouse.DragScreenPoint.y;
    Mouse.DragScreenPoint = now;
    if (dx != 0 || dy != 0) host.MoveWindowBy(dx, dy);
}

void TrackHover(Point point) {
    UpdateHoverCell(point);
    if ((Mouse.HoverCol != Mouse.LastHoverCol || Mouse.HoverRow != Mouse.LastHoverRow) && ActiveWindow == MainBar) {
        Mouse.LastHoverCol = Mouse.HoverCol;
        Mouse.LastHoverRow = Mouse.HoverRow;
        Mouse.RedrawBoard = true;
    }
    UpdateControlHover(point);
}

void RedrawAfterMove() {
    if (Mouse.RedrawBoard) {
        DrawBoard();
        DrawMarks(Game().Position);
        DrawHoverHighlight();
    }
    if (Mouse.RedrawMovesList) {
        DrawPlayerPanel();
        DrawMovesList();
    }
    if (Mouse.RedrawInfo) DrawInfoWindow(BackSurface());
    DrawControls(ActiveWindow, BackSurface());
    DrawStatusLine();
    PresentScene();
}

}  // namespace

void Form_MouseDown(Point point) {
    if (InputBlocked()) return;
    if (!ControlMouseEvent(0, point)) {
        if (ActiveWindow == MainBar && Game().Phase == PhaseHumanMove && PointInRect(point, BoardArea))
            BoardClick(point);
        else if (ActiveWindow == InfoWindow && PointInRect(point, BoardArea))
            BeginInfoTextDrag(point);
        else if (PointInRect(point, MovesListPressArea))
            BeginMovesListDrag(point);
        else
            BeginWindowDrag(point);
    }
    if (GetHost().QuitRequested()) return;
    DrawControls(ActiveWindow, BackSurface());
    PresentScene();
}

void Form_MouseMove(Point point) {
    if (InputBlocked()) return;
    GetHost().SetDragCursor(ShowsDragCursor(point));
    Mouse.RedrawBoard = Mouse.RedrawMovesList = Mouse.RedrawInfo = false;
    if (Mouse.MovesListDragging) {
        Mouse.RedrawMovesList = true;
    } else if (Mouse.InfoTextDragging) {
        Mouse.RedrawInfo = true;
    } else if (Mouse.WindowDragging) {
        FollowWithWindow();
        return;
    } else {
        TrackHover(point);
    }
    RedrawAfterMove();
}

void Form_MouseUp(Point point) {
    if (InputBlocked()) return;   // a drag outlives a release that comes meanwhile
    const bool textOrList = TextOrListDrag();
    EndDrags();
    const bool redrawn = ControlMouseEvent(1, point);
    for (int slot = 1; slot <= ControlCount[ActiveWindow]; ++slot) Controls[ActiveWindow][slot].Pressed = false;
    if (textOrList && !redrawn) {
        // Otherwise the status line and the pointer would tell of the drag until the next move.
        GetHost().SetDragCursor(ShowsDragCursor(point));
        DrawStatusLine();
        PresentScene();
    }
}

bool ControlMouseEvent(int kind, Point point) {
    if (TextOrListDrag()) return false;
    UpdateControlHover(point);
    for (int slot = 1; slot <= ControlCount[ActiveWindow]; ++slot) {
        UIControl& control = Controls[ActiveWindow][slot];
        if (!PointInRect(point, control.Screen)) continue;
        if (kind == 0) {
            control.Pressed = control.Hover = true;
        } else if (control.Pressed) {
            control.Pressed = control.Hover = false;
            ExecuteCommand(control.Command);
            if (GetHost().QuitRequested()) return true;   // quitting draws nothing more
        }
        DrawScene(Game().Position);
        PresentScene();
        return true;
    }
    return false;
}

void UpdateControlHover(Point point) {
    for (int slot = 1; slot <= ControlCount[MainBar]; ++slot) Controls[MainBar][slot].Hover = false;
    for (int slot = 1; slot <= ControlCount[ActiveWindow]; ++slot) Controls[ActiveWindow][slot].Hover = false;
    for (int slot = 1; slot <= ControlCount[ActiveWindow]; ++slot) {
        UIControl& control = Controls[ActiveWindow][slot];
        if (PointInRect(point, control.Screen)) {
            control.Hover = true;
            return;
        }
    }
}

void UpdateHoverCell(Point point) {
    if (point.x < 35 || point.x > 410 || point.y < 35 || point.y > 410) {
        Mouse.HoverCol = Mouse.HoverRow = -1;
        return;
    }
    Mouse.HoverCol = static_cast<std::int16_t>(CellIndex(point.x));
    Mouse.HoverRow = static_cast<std::int16_t>(CellIndex(point.y));
}

void BoardClick(Point point) {
    const int x = CellIndex(point.x), y = CellIndex(point.y);
    if (!c_Position::OnBoard(y, x)) return;
    if (Game().Position.Field(y, x) != 0) {
        GetHost().Beep();
        return;
    }
    PlayHumanMove(Game(), y, x);
}

void BeginWindowDrag(Point point) {
    // Where the press happened on the screen: the pointer may have moved on since.
    const Point window = GetHost().WindowPosition();
    Mouse.DragScreenPoint = Point{window.x + point.x, window.y + point.y};
    StartDrag(point, Mouse.WindowDragging);
}

void BeginMovesListDrag(Point point) {
    StartDrag(point, Mouse.MovesListDragging);
    MovesListScrollAtPress = MovesListScroll;
}

void BeginInfoTextDrag(Point point) {
    StartDrag(point, Mouse.InfoTextDragging);
    InfoScrollAtPress = InfoScroll;
}

void EndDrags() {
    if (Mouse.MovesListDragging || Mouse.InfoTextDragging || Mouse.WindowDragging) GetHost().CaptureMouse(false);
    Mouse.MovesListDragging = Mouse.InfoTextDragging = Mouse.WindowDragging = false;
}

Point PointerInWindow() {
    const Host& host = GetHost();
    const Point cursor = host.GetCursorPos(), window = host.WindowPosition();
    return Point{cursor.x - window.x, cursor.y - window.y};
}

int DraggedScroll(int scrollAtPress) { return scrollAtPress - (PointerInWindow().y - Mouse.PressPoint.y); }
