// Mouse input: the three events of the main window.
#pragma once

#include <cstdint>

#include "platform/surface.h"

// Edges included. The board is also the area of the pop-up windows and the help text.
extern const Rect BoardArea;
extern const Rect MovesListPressArea;

void Form_MouseDown(Point point);
void Form_MouseMove(Point point);
void Form_MouseUp(Point point);
bool ControlMouseEvent(int kind, Point point);
void UpdateControlHover(Point point);
void UpdateHoverCell(Point point);
void BoardClick(Point point);
void BeginWindowDrag(Point point);
void BeginMovesListDrag(Point point);
void BeginInfoTextDrag(Point point);
void EndDrags();

// The pointer in window pixels, read from the desktop at the moment of the call.
Point PointerInWindow();
// The offset of a dragged text, unclamped: it follows the pointer from where the drag
// began, so moving up by d pixels raises it by d.
int DraggedScroll(int scrollAtPress);
