// The pop-up windows drawn over the board, and their shutter animation.
#pragma once

#include <string>

#include "display/front_state.h"
#include "platform/surface.h"

void OpenWindow(WindowCode window);
void CloseWindow();
// The shutter's picture of the board area squeezed by offset pixels over black; phase 1
// closes, 2 opens.
void DrawShutterStep(Surface& back, const Surface& shutter, int offset, int phase);
void DrawWindowFrame(Surface& surface, const Surface& sprites);
// A dark line with a light one 2 pixels below, from x1 to x2, in the surface's draw width.
void DrawDoubleRule(Surface& surface, int x1, int x2, int y);
void DrawSoundWindow(Surface& surface, const FrontState& front, const Surface& sprites);
// The caption of the sound window's on/off buttons: "Disable" while on, "Enable" while off.
const char* OnOffCaption(bool on);
// The captions of the sound window's on/off buttons and of the settings window's player
// buttons, from the settings they change; the windows show them as they are.
void ShowSettingsOnControls(FrontState& front);
// The settings window behind its controls; the player names are the buttons' captions.
void DrawSettingsWindow(Surface& surface, const Surface& sprites);

// The file line of the sound-options window: the status, else the music file's name,
// cut to 15 characters and "..." when longer than 18.
std::string SoundFileLine();
