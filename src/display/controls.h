// The clickable controls of the four windows.
#pragma once

#include "display/front_state.h"

namespace tumik {

// A fresh front state: the main bar open, every window's controls in place, the help
// text split into lines.
void InitInterface(FrontState& front);

}  // namespace tumik
