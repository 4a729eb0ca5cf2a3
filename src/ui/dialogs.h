// The pop-up windows drawn over the board, and their shutter animation.
#pragma once

#include <string>

#include "display/front_state.h"
#include "platform/surface.h"

void OpenWindow(WindowCode window);
void CloseWindow();
void DrawShutterStep(int offset, int phase);
void DrawWindowFrame(Surface& surface);
// A dark line with a light one 2 pixels below, from x1 to x2, in the surface's draw width.
void DrawDoubleRule(Surface& surface, int x1, int x2, int y);
void DrawSoundWindow(Surface& surface);
// The caption of the sound window's on/off buttons: "Disable" while on, "Enable" while off.
const char* OnOffCaption(bool on);
void DrawSettingsWindow(Surface& surface);

// The file line of the sound-options window: the status, else the music file's name,
// cut to 15 characters and "..." when longer than 18.
std::string SoundFileLine();
