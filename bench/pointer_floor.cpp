// A 594 x 444 window that does nothing but take the events it is sent: what a pointer move
// costs a program before it draws anything. window_bench.sh measures it beside the game, once
// reading the X server's events with Xlib alone and once through SDL's event loop.
// Usage: pointer_floor xlib|sdl
#include <SDL.h>

#include <cstring>

// After SDL: Xlib's macros (None, Status, ...) would clash with its names.
#include <X11/Xlib.h>

namespace {

int XlibLoop() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), (DisplayWidth(display, screen) - 594) / 2,
                                              (DisplayHeight(display, screen) - 444) / 2, 594, 444, 0, 0, 0x808080);
    XStoreName(display, window, "pointer_floor");
    XSelectInput(display, window, PointerMotionMask | ExposureMask);
    XMapWindow(display, window);
    for (XEvent event;;) XNextEvent(display, &event);
}

int SdlLoop() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    if (!SDL_CreateWindow("pointer_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 594, 444, SDL_WINDOW_BORDERLESS))
        return 1;
    for (SDL_Event event; SDL_WaitEvent(&event);)
        if (event.type == SDL_QUIT) break;
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "xlib") == 0) return XlibLoop();
    if (argc == 2 && std::strcmp(argv[1], "sdl") == 0) return SdlLoop();
    return 2;
}
