// Keys of the main window. A key does what the control or the board click it stands for
// does, and only when that click could be made: never while the computer thinks or an
// animation runs, and the main bar's keys never while a pop-up window is open.
#pragma once

#include "platform/keys.h"
#include "ui/session.h"

namespace tumik {

void OnKeyDown(Session& session, KeyStroke key);

}  // namespace tumik
