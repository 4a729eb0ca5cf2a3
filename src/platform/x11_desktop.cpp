#include "platform/desktop_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

bool DesktopPointer(SDL_Window* window, Point& p) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    Window root, child;
    int rootX, rootY, windowX, windowY;
    unsigned int buttons;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons))
        return false;
    p = Point{rootX, rootY};
    return true;
#else
    (void)window;
    (void)p;
    return false;
#endif
}
