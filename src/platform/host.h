// The windowing side of the platform: the main window and splash, events, clock, cursor,
// beeps, message boxes and file dialogs. One real back end (SDL2 + GTK) and one headless
// back end for tests; the program picks one at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/surface.h"

namespace tumik {

enum class MouseEventKind { Down, Move, Up };

// What the window's events are handed to.
struct WindowHandlers {
    std::function<void(MouseEventKind, Point)> mouse;   // window pixels
    std::function<void()> paint;
    std::function<void()> close;   // the desktop's close or Alt+F4; also SIGTERM and SIGINT
    std::function<void(KeyStroke)> key = nullptr;   // a key pressed while the main window has the focus
    // The wheel turned over the main window, the pointer there in window pixels; notches
    // above 0 turned it away from the user (scrolling up), below 0 towards the user.
    std::function<void(Point, int)> wheel = nullptr;
    // Whether a press at this frame pixel would start a drag of the window. Where the
    // desktop moves windows itself (Wayland), such a press is handed to it instead.
    std::function<bool(Point)> draggable = nullptr;
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;   // "Description|*.a;*.b|Other|*.*"
    std::string fileName;
    std::string initialFolder;
};

enum class MessageAnswer { Ok, Yes, No };

// The icon of a message box with an OK button.
enum class MessageIcon { Information, Warning };

class Host {
public:
    virtual ~Host() = default;

    void SetHandlers(WindowHandlers handlers) { handlers_ = std::move(handlers); }
    const WindowHandlers& Handlers() const { return handlers_; }

    // Creates the hidden main window (width x height); false with a reason on failure.
    virtual bool CreateMainWindow(int width, int height, std::string& error) = 0;
    virtual void ShowSplash(const Surface& picture) = 0;   // a borderless window of the picture's size
    virtual void HideSplash() = 0;
    virtual void ShowMain() = 0;
    virtual void Present(const Surface& back) = 0;   // nothing while minimised
    // Shows only these rectangles of the back surface (frame pixels), for changes that
    // touch a small part of the frame; nothing while minimised.
    virtual void PresentRects(const Surface& back, const std::vector<Rect>& rects) = 0;
    // A surface to compose the frame in and hand to Present and PresentRects. The SDL host
    // on X11 lends the main window's own shared picture when it shows frame pixels one to
    // one, so presenting copies nothing; that memory lasts as long as the host.
    virtual std::unique_ptr<Surface> MakeFrameSurface(int width, int height) {
        return std::make_unique<Surface>(width, height);
    }
    // The window shows each frame pixel as a square of this many screen pixels.
    virtual int ScaleFactor() const { return 1; }
    // The frame pixel under a screen point, and the screen point at a frame pixel's middle.
    Point FramePointAt(Point screen) const;
    Point ScreenPointAt(Point frame) const;
    virtual bool IsMinimized() const = 0;
    virtual void Minimize() = 0;
    virtual Point WindowPosition() const = 0;   // screen pixels of the client area's corner
    virtual void MoveWindowBy(int dx, int dy) = 0;
    virtual Point PointerPosition() const = 0;     // screen pixels
    // The drag cursor's image (a PNG with alpha) and hot spot; a failure is not fatal,
    // the arrow then stays.
    virtual void LoadDragCursor(const std::uint8_t* png, std::size_t size, int hotX, int hotY) = 0;
    // The main window's icon for the desktop's task bar and window list (a PNG with alpha);
    // a failure is not fatal, the desktop then shows its own.
    virtual void SetWindowIcon(const std::uint8_t* png, std::size_t size) = 0;
    virtual void SetDragCursor(bool drag) = 0;
    virtual void CaptureMouse(bool capture) = 0;

    // Hands every waiting event to the handlers, then returns.
    virtual void PumpEvents() = 0;
    // Blocks until at least one event is waiting (or the program should end).
    virtual void WaitEvent() = 0;
    virtual std::uint32_t Milliseconds() = 0;   // milliseconds
    // Gives the processor away for about ms milliseconds while a timed step waits.
    virtual void Pause(std::uint32_t ms) = 0;

    virtual void Beep() = 0;
    // OK, title "Tumik". Every message the game shows today tells of a failure, hence
    // the warning icon of the short form.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
    void ShowMessage(const std::string& text) { ShowMessage(text, MessageIcon::Warning); }
    virtual MessageAnswer AskYesNo(const std::string& text) = 0;   // question icon, No and Yes
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;

    // Ends the event loop; the program then exits.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

    // Lets SIGTERM and SIGINT end the program, always on the main thread: they reach the
    // Close handler at the next PumpEvents or WaitEvent. A message box or file dialog that
    // holds the main thread meanwhile is closed instead, atEndInDialog runs and the process
    // ends with status 0. Call before anything starts a thread. Back ends without a desktop
    // ignore it.
    virtual void TakeEndSignals(std::function<void()> atEndInDialog) { (void)atEndInDialog; }

private:
    WindowHandlers handlers_;
};

std::unique_ptr<Host> MakeSdlHost();

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder();

}  // namespace tumik
