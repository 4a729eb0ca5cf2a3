#include "platform/x11_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <poll.h>

#include <cstdlib>

namespace tumik {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The window's X11 details; false when it has none.
bool X11InfoOf(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

Display* XDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    return X11InfoOf(window, info) ? info.info.x11.display : nullptr;
}

}  // namespace

bool DesktopPointer(SDL_Window* window, Point& p) {
    Display* display = XDisplayOf(window);
    if (!display) return false;
    Window root, child;
    int rootX, rootY, windowX, windowY;
    unsigned int buttons;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons))
        return false;
    p = Point{rootX, rootY};
    return true;
}

bool DesktopMotion(const SDL_SysWMmsg* message, unsigned long windowId, Point& windowPoint) {
    if (!message || message->subsystem != SDL_SYSWM_X11 || windowId == 0) return false;
    const XEvent& event = message->msg.x11.event;
    if (event.type != MotionNotify || event.xmotion.window != windowId) return false;
    windowPoint = Point{event.xmotion.x, event.xmotion.y};
    return true;
}

unsigned long DesktopWindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    return X11InfoOf(window, info) ? info.info.x11.window : 0;
}

std::string DesktopResources(SDL_Window* window) {
    Display* display = XDisplayOf(window);
    const char* resources = display ? XResourceManagerString(display) : nullptr;
    return resources ? resources : "";
}

bool DesktopBell(SDL_Window* window) {
    Display* display = XDisplayOf(window);
    if (!display) return false;
    XBell(display, 0);
    XFlush(display);
    return true;
}

bool DesktopWait(SDL_Window* window, int ms, int wake) {
    Display* display = XDisplayOf(window);
    if (!display) return false;
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return true;
    pollfd ready[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake, POLLIN, 0}};
    poll(ready, wake >= 0 ? 2 : 1, ms);
    return true;
}

void EndQuietlyOnDisplayLoss() {
    // Nothing is left to save: the settings are written by "Quit", and the display is gone.
    XSetIOErrorHandler([](Display*) -> int { std::_Exit(0); });
}

#else

bool DesktopPointer(SDL_Window*, Point&) { return false; }
bool DesktopMotion(const SDL_SysWMmsg*, unsigned long, Point&) { return false; }
unsigned long DesktopWindowId(SDL_Window*) { return 0; }
std::string DesktopResources(SDL_Window*) { return ""; }
bool DesktopBell(SDL_Window*) { return false; }
bool DesktopWait(SDL_Window*, int, int) { return false; }
void EndQuietlyOnDisplayLoss() {}

#endif

}  // namespace tumik
