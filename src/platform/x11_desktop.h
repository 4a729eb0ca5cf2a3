// Questions and requests that go straight to the X window system under an SDL window:
// SDL's own pointer answer on X11 is cached and not refreshed by pointer motion, and SDL
// has no bell. Each returns false when the window is not on X11; the caller then falls back.
#pragma once

#include "platform/surface.h"

struct SDL_Window;

// The pointer's position on the desktop at the moment of the call.
bool DesktopPointer(SDL_Window* window, Point& p);
// The desktop's bell.
bool DesktopBell(SDL_Window* window);
// Makes a lost connection to the X server end the process at once with status 0. Xlib's
// own handler calls exit(), whose clean-up would reach for the display that is gone.
// Applies to every connection of the process; call again after anything installs its own.
void EndQuietlyOnDisplayLoss();
