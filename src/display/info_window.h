// The information window: the help text with its pictures, scrolled in its view.
#pragma once

#include <cstdint>

#include "display/front_state.h"
#include "display/moves_list.h"
#include "platform/surface.h"

namespace tumik {

// Where the help text's Options and About pages start, as the page buttons show them.
constexpr std::int16_t OptionsPageScroll = 630;
constexpr std::int16_t AboutPageScroll = 990;

// The help text: a line every 15 pixels, 255 pixels in view.
ScrollExtent InfoTextExtent(const FrontState& front);
// The offset the text is shown at: the kept one, 0 for a text that fits its view.
std::int16_t ShownInfoScroll(const FrontState& front);
// Moves the shown text by pixels, down for a positive count, no further than its ends.
void ScrollInfoTextBy(FrontState& front, int pixels);
// Where the text shows in the window.
constexpr Rect InfoTextArea{35, 88, 400, 343};
// The text is composed on work, then copied into its view; nothing is drawn when the
// surface's clip leaves out the view.
void DrawInfoWindow(Surface& surface, Surface& work, const FrontState& front, const Surface& sprites);
void DrawInfoText(Surface& surface, Surface& work, const FrontState& front, const Surface& sprites);

}  // namespace tumik
