// The information window: the help text, its pictures, pages and dragging.
#pragma once

#include <string>

#include "display/front_state.h"
#include "display/moves_list.h"
#include "platform/surface.h"

// The built-in help text: 99 lines, each ended by CR LF.
const std::string& HelpText();
void SplitHelpText();
// The help text: a line every 15 pixels, 255 pixels in view.
ScrollExtent InfoTextExtent(const FrontState& front);
void DrawInfoWindow(Surface& surface);
void DrawInfoText(Surface& surface);
