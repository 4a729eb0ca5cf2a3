// The information window's text: built in, and cut into lines when the controls are set up.
#pragma once

#include <string>

#include "display/front_state.h"

namespace tumik {

// The built-in help text: 99 lines, each ended by CR LF.
const std::string& HelpText();
// HelpText cut into front's help lines.
void SplitHelpText(FrontState& front);

}  // namespace tumik
