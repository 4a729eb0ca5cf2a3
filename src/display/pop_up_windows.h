// The pop-up windows drawn over the board: their frame, the sound-options and
// game-settings windows, and a step of the shutter that opens and closes them.
#pragma once

#include <string>

#include "display/front_state.h"
#include "platform/surface.h"

namespace tumik {

enum class ShutterPhase { Closing, Opening };

// The shutter's picture of the board area squeezed by offset pixels over black.
void DrawShutterStep(Surface& back, const Surface& shutter, int offset, ShutterPhase phase);
void DrawWindowFrame(Surface& surface, const Surface& sprites);
// A dark line with a light one 2 pixels below, from x1 to x2, in the surface's draw width.
void DrawDoubleRule(Surface& surface, int x1, int x2, int y);
void DrawSoundWindow(Surface& surface, const FrontState& front, const Surface& sprites);
// The caption of the sound window's on/off buttons: "Disable" while on, "Enable" while off.
const char* OnOffCaption(bool on);
// The settings window behind its controls; the player names are the buttons' captions.
void DrawSettingsWindow(Surface& surface, const Surface& sprites);

// The file line of the sound-options window: the status, else the music file's name,
// cut to 15 characters and "..." when longer than 18.
std::string SoundFileLine(const SoundSettings& sound);

}  // namespace tumik
