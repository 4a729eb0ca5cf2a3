#include "ui/mouse.h"

#include <vector>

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

enum class ButtonEvent { Press, Release };

int CellIndex(int pixel) { return (pixel - 35) / 25 + 1; }

bool TextOrListDrag(const MouseState& mouse) { return mouse.MovesListDragging || mouse.InfoTextDragging; }

bool ShowsDragCursor(const FrontState& front, Point point) {
    if (front.ActiveWindow == MainBar) return PointInRect(point, MovesListCursorArea) || TextOrListDrag(front.Mouse);
    if (front.ActiveWindow == InfoWindow) return PointInRect(point, InfoTextCursorArea) || TextOrListDrag(front.Mouse);
    return false;
}

// The offset of a dragged text, unclamped: it follows the pointer from where the drag
// began, so moving up by d pixels raises it by d.
int DraggedScroll(const MouseState& mouse, int scrollAtPress) {
    return scrollAtPress - (PointerInWindow().y - mouse.PressPoint.y);
}

void StartDrag(MouseState& mouse, Point point, bool& flag) {
    mouse.PressPoint = point;
    flag = true;
    GetHost().CaptureMouse(true);
}

void BeginWindowDrag(MouseState& mouse, Point point) {
    // Where the press happened on the screen: the pointer may have moved on since.
    mouse.DragScreenPoint = GetHost().ScreenPointAt(point);
    StartDrag(mouse, point, mouse.WindowDragging);
}

void BeginMovesListDrag(FrontState& front, const c_MoveList& list, Point point) {
    StartDrag(front.Mouse, point, front.Mouse.MovesListDragging);
    front.MovesListScrollAtPress = ShownMovesListScroll(front.MovesListScroll, list);
    ForgetShownHover(front.Mouse);   // frames drawn during the drag show no highlight
}

void BeginInfoTextDrag(FrontState& front, Point point) {
    StartDrag(front.Mouse, point, front.Mouse.InfoTextDragging);
    front.InfoScrollAtPress = ShownInfoScroll(front);
    ForgetShownHover(front.Mouse);
}

void EndDrags(MouseState& mouse) {
    if (AnyDrag(mouse)) GetHost().CaptureMouse(false);
    mouse.MovesListDragging = mouse.InfoTextDragging = mouse.WindowDragging = false;
}

// The event position lags while the window moves, so the window follows the pointer
// on the screen instead.
void FollowWithWindow(MouseState& mouse) {
    Host& host = GetHost();
    const Point now = host.GetCursorPos();
    const int dx = now.x - mouse.DragScreenPoint.x, dy = now.y - mouse.DragScreenPoint.y;
    mouse.DragScreenPoint = now;
    if (dx != 0 || dy != 0) host.MoveWindowBy(dx, dy);
}

void UpdateHoverCell(MouseState& mouse, Point point) {
    if (point.x < 35 || point.x > 410 || point.y < 35 || point.y > 410) {
        mouse.HoverCol = mouse.HoverRow = -1;
        return;
    }
    mouse.HoverCol = static_cast<std::int16_t>(CellIndex(point.x));
    mouse.HoverRow = static_cast<std::int16_t>(CellIndex(point.y));
}

void UpdateControlHover(FrontState& front, Point point) {
    const WindowCode window = front.ActiveWindow;
    for (int slot = 1; slot <= front.ControlCount[MainBar]; ++slot) front.Controls[MainBar][slot].Hover = false;
    for (int slot = 1; slot <= front.ControlCount[window]; ++slot) front.Controls[window][slot].Hover = false;
    for (int slot = 1; slot <= front.ControlCount[window]; ++slot) {
        UIControl& control = front.Controls[window][slot];
        if (PointInRect(point, control.Screen)) {
            control.Hover = true;
            return;
        }
    }
}

void TrackHover(FrontState& front, Point point) {
    MouseState& mouse = front.Mouse;
    UpdateHoverCell(mouse, point);
    // Also while the board shows no highlight (after the game ended): a move within the
    // remembered cell then leaves the board alone.
    if ((mouse.HoverCol != mouse.LastHoverCol || mouse.HoverRow != mouse.LastHoverRow) &&
        front.ActiveWindow == MainBar) {
        mouse.LastHoverCol = mouse.HoverCol;
        mouse.LastHoverRow = mouse.HoverRow;
        mouse.RedrawBoard = true;
        front.Hint = MoveHint{};   // a hint lasts until the highlight leaves its cell
    }
    UpdateControlHover(front, point);
}

void AddParts(std::vector<Rect>& parts, const std::vector<Rect>& more) {
    parts.insert(parts.end(), more.begin(), more.end());
}

std::vector<Rect> ControlAreas(const FrontState& front, WindowCode window) {
    std::vector<Rect> areas;
    for (int slot = 1; slot <= front.ControlCount[window]; ++slot) areas.push_back(front.Controls[window][slot].Screen);
    return areas;
}

// Composes again what the move changed and presents only that. shown is the cell the
// board was drawn for before the move, -1 when its highlight is not known.
void RedrawAfterMove(DisplaySurfaces& surfaces, const FrontState& front, const GameState& game, c_Turn shown) {
    const Canvas canvas = CanvasOf(surfaces);
    std::vector<Rect> parts;
    if (front.Mouse.RedrawBoard) {
        DrawBoard(canvas.Back, canvas.Sprites);
        DrawMarks(canvas.Back, game);
        DrawHoverHighlight(canvas.Back, canvas.Scratch, front, game);
        if (shown.x == -1) parts.push_back(BoardWithRimArea);
        else AddParts(parts, HoverStripAreas(shown.x, shown.y));
        AddParts(parts, HoverStripAreas(front.Mouse.HoverCol, front.Mouse.HoverRow));
    }
    if (front.Mouse.RedrawMovesList) {
        DrawPlayerPanel(canvas.Back, front, game, canvas.Sprites);
        DrawMovesList(canvas.Back, canvas.Scratch, front, game);
        parts.push_back(PlayerPanelArea);
    }
    if (front.Mouse.RedrawInfo) {
        DrawInfoWindow(canvas.Back, canvas.Work, front, canvas.Sprites);
        parts.push_back(PopUpWindowArea);
    }
    DrawControls(canvas.Back, front, front.ActiveWindow, canvas.Sprites);
    DrawStatusLine(canvas.Back, front, game, canvas.Sprites);
    AddParts(parts, ControlAreas(front, front.ActiveWindow));
    parts.push_back(StatusLineArea);
    PresentSceneParts(canvas.Back, parts);
}

// A press lights the control under the pointer; a release over the control that was
// pressed runs its command. False when the pointer is over no control.
bool ControlMouseEvent(Session& session, ButtonEvent event, Point point) {
    FrontState& front = session.Front;
    if (TextOrListDrag(front.Mouse)) return false;
    UpdateControlHover(front, point);
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot) {
        UIControl& control = front.Controls[front.ActiveWindow][slot];
        if (!PointInRect(point, control.Screen)) continue;
        if (event == ButtonEvent::Press) {
            control.Pressed = control.Hover = true;
        } else if (control.Pressed) {
            control.Pressed = control.Hover = false;
            ExecuteCommand(session, control.Command);
            if (GetHost().QuitRequested()) return true;   // quitting draws nothing more
        }
        DrawScene(session.Surfaces, front, session.Game);
        PresentScene(*session.Surfaces.Back);
        return true;
    }
    return false;
}

void BoardClick(GameState& game, Point point) {
    const c_Turn cell{CellIndex(point.x), CellIndex(point.y)};
    if (!c_Position::OnBoard(cell)) return;
    PlayCell(game, cell);
}

}  // namespace

bool InputBlocked(const GameState& game) { return game.Phase == PhaseThinking || game.Phase == PhaseAnimation; }

void PlayCell(GameState& game, const c_Turn& cell) {
    if (game.Position.Field(cell) != 0) {
        GetHost().Beep();
        return;
    }
    PlayHumanMove(game, cell);
}

void Form_MouseDown(Session& session, Point point) {
    if (InputBlocked(session.Game)) return;
    FrontState& front = session.Front;
    if (!ControlMouseEvent(session, ButtonEvent::Press, point)) {
        if (front.ActiveWindow == MainBar && session.Game.Phase == PhaseHumanMove && PointInRect(point, BoardArea))
            BoardClick(session.Game, point);
        else if (front.ActiveWindow == InfoWindow && PointInRect(point, BoardArea))
            BeginInfoTextDrag(front, point);
        else if (PointInRect(point, MovesListPressArea))
            BeginMovesListDrag(front, session.Game.MoveList, point);
        else
            BeginWindowDrag(front.Mouse, point);
    }
    if (GetHost().QuitRequested()) return;
    DrawControls(*session.Surfaces.Back, front, front.ActiveWindow, *session.Surfaces.Sprite);
    PresentSceneParts(*session.Surfaces.Back, ControlAreas(front, front.ActiveWindow));
}

void Form_MouseMove(Session& session, Point point) {
    if (InputBlocked(session.Game)) return;
    FrontState& front = session.Front;
    MouseState& mouse = front.Mouse;
    GetHost().SetDragCursor(ShowsDragCursor(front, point));
    mouse.RedrawBoard = mouse.RedrawMovesList = mouse.RedrawInfo = false;
    const c_Turn shown{mouse.LastHoverCol, mouse.LastHoverRow};
    if (mouse.MovesListDragging) {
        FollowDraggedScroll(front, session.Game.MoveList);
        mouse.RedrawMovesList = true;
    } else if (mouse.InfoTextDragging) {
        FollowDraggedScroll(front, session.Game.MoveList);
        mouse.RedrawInfo = true;
    } else if (mouse.WindowDragging) {
        FollowWithWindow(mouse);
        return;
    } else {
        TrackHover(front, point);
    }
    RedrawAfterMove(session.Surfaces, front, session.Game, shown);
}

void Form_MouseUp(Session& session, Point point) {
    if (InputBlocked(session.Game)) return;   // a drag outlives a release that comes meanwhile
    FrontState& front = session.Front;
    const bool textOrList = TextOrListDrag(front.Mouse);
    EndDrags(front.Mouse);
    const bool redrawn = ControlMouseEvent(session, ButtonEvent::Release, point);
    for (int slot = 1; slot <= front.ControlCount[front.ActiveWindow]; ++slot)
        front.Controls[front.ActiveWindow][slot].Pressed = false;
    if (textOrList && !redrawn) {
        // Otherwise the status line and the pointer would tell of the drag until the next move.
        GetHost().SetDragCursor(ShowsDragCursor(front, point));
        DrawStatusLine(*session.Surfaces.Back, front, session.Game, *session.Surfaces.Sprite);
        PresentSceneParts(*session.Surfaces.Back, {StatusLineArea});
    }
}

void FollowDraggedScroll(FrontState& front, const c_MoveList& list) {
    const MouseState& mouse = front.Mouse;
    if (mouse.MovesListDragging)
        front.MovesListScroll = ShownMovesListScroll(DraggedScroll(mouse, front.MovesListScrollAtPress), list);
    if (mouse.InfoTextDragging)
        front.InfoScroll = ClampScroll(DraggedScroll(mouse, front.InfoScrollAtPress), InfoTextExtent(front));
}
