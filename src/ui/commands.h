// The command dispatcher behind every control.
#pragma once

#include "display/front_state.h"
#include "ui/session.h"

namespace tumik {

void ExecuteCommand(Session& session, CommandCode code);

// The changes made in an open sound-options or game-settings window, undone as its
// "Cancel" does, without closing it: for leaving the program with the window open.
void DiscardPopUpChanges(Session& session);

}  // namespace tumik
