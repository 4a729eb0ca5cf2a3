// Mouse input: the three events of the main window.
#pragma once

#include <cstdint>

#include "display/front_state.h"
#include "platform/surface.h"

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

// The offset of a dragged text, unclamped: it follows the pointer from where the drag
// began, so moving up by d pixels raises it by d.
int DraggedScroll(int scrollAtPress);
// The offset of a dragged list or text follows the pointer, kept inside the list or text.
void FollowDraggedScroll(FrontState& front);
