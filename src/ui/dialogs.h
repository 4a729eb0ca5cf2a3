// The pop-up windows drawn over the board, and their shutter animation.
#pragma once

#include <string>

#include "platform/surface.h"

void OpenWindow(int window);
void CloseWindow();
void DrawShutterStep(int offset, int phase);
void DrawWindowFrame(Surface& surface);
void DrawSoundWindow(Surface& surface);
void DrawSettingsWindow(Surface& surface);

// The file line of the sound-options window: the status, else the music file's name,
// cut to 15 characters and "..." when longer than 18.
std::string SoundFileLine();
