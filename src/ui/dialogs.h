// The pop-up windows drawn over the board, and their shutter animation.
#pragma once

#include "platform/surface.h"

void OpenWindow(int window);
void CloseWindow();
void DrawShutterStep(int offset, int phase);
void DrawWindowFrame(Surface& surface);
void DrawSoundWindow(Surface& surface);
void DrawSettingsWindow(Surface& surface);
