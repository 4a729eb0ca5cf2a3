// The pointer's position on the desktop, asked of the window system at the moment of the
// call (SDL's own answer on X11 is a cached one that pointer motion does not refresh).
#pragma once

#include "platform/surface.h"

struct SDL_Window;

// False when the window system cannot be asked directly; the caller then asks SDL.
bool DesktopPointer(SDL_Window* window, Point& p);
