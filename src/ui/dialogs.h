// Opening and closing the pop-up windows over the board, with their shutter animation.
#pragma once

#include "display/front_state.h"
#include "model/movelist.h"
#include "ui/session.h"

namespace tumik {

void OpenWindow(Session& session, WindowCode window);
void CloseWindow(Session& session);
// The captions of the sound window's on/off buttons and of the settings window's player
// buttons, from the settings they change; the windows show them as they are.
void ShowSettingsOnControls(FrontState& front, const GameRecord& players);

}  // namespace tumik
