// Questions and requests that go straight to the X window system under an SDL window:
// SDL's own pointer answer on X11 is cached and not refreshed by pointer motion, and SDL
// has no bell. Each returns false when the window is not on X11; the caller then falls back.
#pragma once

#include <memory>
#include <string>

#include "platform/surface.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
struct SDL_SysWMmsg;

namespace tumik {

// The pointer's position on the desktop at the moment of the call.
bool DesktopPointer(SDL_Window* window, Point& p);
// A pointer motion over the window, in its own pixels, out of the window system's message.
// SDL drops motions whose window position repeats the last one, which is every motion of
// a drag that the window follows; these messages carry them all.
// windowId is the window's DesktopWindowId, asked once rather than at every motion.
bool DesktopMotion(const SDL_SysWMmsg* message, unsigned long windowId, Point& windowPoint);
// The window system's id of the window, for dialogs of other toolkits to sit on; 0 if none.
unsigned long DesktopWindowId(SDL_Window* window);
// The X resources of the window's screen (as `xrdb -query` lists them); empty if none.
std::string DesktopResources(SDL_Window* window);
// The desktop's bell.
bool DesktopBell(SDL_Window* window);
// Waits until the window system has something for the window's connection or the file
// descriptor wake (none if negative) can be read, or for at most ms milliseconds (-1: no
// limit); at once when Xlib holds events already read.
bool DesktopWait(SDL_Window* window, int ms, int wake);
// The window's picture in memory the X server shares with the process. SDL's own shows
// each present and then waits for the server to answer; this one waits only when the
// server may still be reading what it was last given, which an answer to anything sent
// since, such as the next input event, already rules out.
class DesktopImage {
public:
    // None when the window is not on X11, the server cannot share memory with the process
    // (a remote display) or does not keep the window's pixels as 32-bit 0x00RRGGBB words.
    static std::unique_ptr<DesktopImage> For(SDL_Window* window, int width, int height);
    ~DesktopImage();
    DesktopImage(const DesktopImage&) = delete;
    DesktopImage& operator=(const DesktopImage&) = delete;

    // The shared pixels. The server reads a shown part after Show has returned: what is
    // written there before AwaitShown may reach the window early, until it is shown itself.
    SDL_Surface* Pixels() const { return pixels_; }
    // Returns once the server has read every part shown so far.
    void AwaitShown();
    // Has the server copy these parts of the pixels into the window, and returns at once.
    void Show(const SDL_Rect* parts, int count);

private:
    struct Shared;
    explicit DesktopImage(std::unique_ptr<Shared> shared);

    std::unique_ptr<Shared> shared_;
    SDL_Surface* pixels_ = nullptr;
};

// Makes a lost connection to the X server end the process at once with status 0. Xlib's
// own handler calls exit(), whose clean-up would reach for the display that is gone.
// Applies to every connection of the process; call again after anything installs its own.
void EndQuietlyOnDisplayLoss();

}  // namespace tumik
