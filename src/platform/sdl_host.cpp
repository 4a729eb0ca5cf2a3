// The real back end: SDL2 windows, events and clock; GTK for file dialogs, message boxes
// and the bell.
#include <SDL.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/environment.h"
#include "platform/gtk_dialogs.h"
#include "platform/host.h"
#include "platform/window_scale.h"
#include "platform/sdl_keys.h"
#include "platform/x11_desktop.h"

namespace tumik {

namespace {

// The program's texts break lines the Windows way; the desktop's boxes want '\n' alone.
std::string PlainLines(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

bool HasDesktop() {
    return !Environment("DISPLAY").value_or("").empty() || !Environment("WAYLAND_DISPLAY").value_or("").empty();
}

// The desktop matches the window to its menu entry by this name: the X window's class, and
// Wayland's app id. SDL reads both when its video starts; a name of the user's own wins, and
// SDL's Wayland side falls back to the X11 one, so that one counts for both.
void NameWindowsAfterTheDesktopEntry() {
    if (!std::getenv("SDL_VIDEO_WAYLAND_WMCLASS") && !std::getenv("SDL_VIDEO_X11_WMCLASS"))
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", TUMIK_APP_ID, 0);
    setenv("SDL_VIDEO_X11_WMCLASS", TUMIK_APP_ID, 0);
}

SDL_Rect ScaledRect(const Rect& r, int scale) {
    return SDL_Rect{r.left * scale, r.top * scale, (r.right - r.left) * scale, (r.bottom - r.top) * scale};
}

// Copies an area of the picture into an SDL surface, each pixel as a square of scale by
// scale: rows of the same 32-bit layout directly, other formats through a blit. Returns the
// part of area it is for: what lies inside the picture and, scaled, inside the target.
Rect CopyToWindow(SDL_Surface* target, const Surface& picture, const Rect& area, int scale) {
    const Rect r = Intersection(Intersection(area, WholeOf(picture)), Rect{0, 0, target->w / scale, target->h / scale});
    if (IsEmpty(r)) return r;
    if (target->format->format == SDL_PIXELFORMAT_RGB888) {
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return r;
        const std::size_t rowBytes = sizeof(std::uint32_t) * static_cast<std::size_t>(r.right - r.left) * scale;
        for (int y = r.top; y < r.bottom; ++y) {
            auto* first = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * scale * target->pitch) +
                          r.left * scale;
            const std::uint32_t* source = picture.Row(y) + r.left;
            if (scale == 1) {
                std::memcpy(first, source, rowBytes);
                continue;
            }
            for (int x = 0; x < r.right - r.left; ++x) std::fill_n(first + x * scale, scale, source[x]);
            for (int copy = 1; copy < scale; ++copy)
                std::memcpy(reinterpret_cast<std::uint8_t*>(first) + static_cast<std::ptrdiff_t>(copy) * target->pitch,
                            first, rowBytes);
        }
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        return r;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.Row(0)), picture.Width(),
                                                             picture.Height(), 32, picture.Stride(),
                                                             SDL_PIXELFORMAT_RGB888);
    if (!source) return r;
    SDL_Rect from = ScaledRect(r, 1), to = ScaledRect(r, scale);
    if (scale == 1) SDL_BlitSurface(source, &from, target, &to);
    else SDL_BlitScaled(source, &from, target, &to);
    SDL_FreeSurface(source);
    return r;
}

class SdlHost : public Host {
public:
    ~SdlHost() override {
        SetEventQueueReady(false);
        image_.reset();
        if (dragCursor_) SDL_FreeCursor(dragCursor_);
        if (splash_) SDL_DestroyWindow(splash_);
        if (main_) SDL_DestroyWindow(main_);
    }

    bool CreateMainWindow(int width, int height, std::string& error) override {
        if (!HasDesktop()) {
            error = "Tumik needs a graphical desktop: DISPLAY is not set";
            return false;
        }
        // The first click on an inactive window counts, as it does on other desktops.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A small game window has no reason to switch the desktop's compositor off.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        NameWindowsAfterTheDesktopEntry();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("Tumik cannot open a window: ") + SDL_GetError();
            return false;
        }
        SetEventQueueReady(true);
        EndQuietlyOnDisplayLoss();
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // SDL would present our own picture through an OpenGL texture, which costs a GL
        // context and, without a GPU driver, a software rasteriser on every present; X11's
        // shared-memory images show it directly. SDL_FRAMEBUFFER_ACCELERATION still wins.
        if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL falls back to drivers that show nothing when the desktop cannot be reached.
        if (driver == "offscreen" || driver == "dummy") {
            const bool asked = !Environment("SDL_VIDEODRIVER").value_or("").empty();
            error = asked ? "Tumik needs a graphical desktop: SDL_VIDEODRIVER asks for the invisible \"" +
                                std::string(driver) + "\" driver"
                          : "Tumik needs a graphical desktop: the display \"" +
                                std::string(Environment("DISPLAY").value_or("")) + "\" cannot be opened";
            SetEventQueueReady(false);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        main_ = SDL_CreateWindow("Tumik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
        if (!main_) {
            error = std::string("Tumik cannot open a window: ") + SDL_GetError();
            return false;
        }
        scale_ = DesktopScaleFactor(DesktopResources(main_));
        gtk_.ScaleLikeTheGame(scale_);
        if (scale_ > 1) {
            SDL_SetWindowSize(main_, width * scale_, height * scale_);
            SDL_SetWindowPosition(main_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        // SDL_FRAMEBUFFER_ACCELERATION set by the user leaves the present to SDL.
        if (driver == "x11" && !Environment("SDL_FRAMEBUFFER_ACCELERATION"))
            image_ = DesktopImage::For(main_, width * scale_, height * scale_);
        // Every pointer motion of a drag, also those SDL drops as repeats (CaptureMouse).
        mainDesktopId_ = DesktopWindowId(main_);
        // A Wayland client cannot place its own window: the compositor moves it when told
        // that a press landed on a free spot. On X11 the game drags its window itself.
        if (driver == "wayland") SDL_SetWindowHitTest(main_, HitTest, this);
        return true;
    }

    void ShowSplash(const Surface& picture) override {
        if (!splash_) {
            splash_ = SDL_CreateWindow("Tumik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, picture.Width(),
                                       picture.Height(), SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
            if (!splash_) return;
        }
        splashPicture_ = std::make_unique<Surface>(picture.Width(), picture.Height());
        CopyRect(*splashPicture_, 0, 0, picture, WholeOf(picture), false);
        SDL_ShowWindow(splash_);
        PaintSplash();
    }

    void HideSplash() override {
        if (splash_) SDL_HideWindow(splash_);
    }

    void ShowMain() override {
        if (!main_) return;
        SDL_ShowWindow(main_);
        SDL_RaiseWindow(main_);
    }

    void Present(const Surface& back) override { PresentRects(back, {WholeOf(back)}); }

    void PresentRects(const Surface& back, const std::vector<Rect>& rects) override {
        if (!main_ || IsMinimized() || rects.empty()) return;
        // A frame composed in the shared image (MakeFrameSurface) is shown as it is; one copied
        // in waits until the server has read what it was last given there.
        const bool lent = image_ && back.Row(0) == image_->Pixels()->pixels;
        if (image_ && !lent) image_->AwaitShown();
        SDL_Surface* target = image_ ? image_->Pixels() : SDL_GetWindowSurface(main_);
        if (!target) return;
        std::vector<SDL_Rect> shown;
        for (const Rect& r : rects) {
            const Rect copied = lent ? Intersection(r, WholeOf(back)) : CopyToWindow(target, back, r, scale_);
            if (!IsEmpty(copied)) shown.push_back(ScaledRect(copied, scale_));
        }
        ShowPicture(shown.data(), static_cast<int>(shown.size()));
    }

    std::unique_ptr<Surface> MakeFrameSurface(int width, int height) override {
        SDL_Surface* picture = image_ ? image_->Pixels() : nullptr;
        if (!picture || scale_ != 1 || picture->w != width || picture->h != height)
            return Host::MakeFrameSurface(width, height);
        return std::make_unique<Surface>(width, height, static_cast<std::uint32_t*>(picture->pixels), picture->pitch);
    }

    int ScaleFactor() const override { return scale_; }

    bool IsMinimized() const override { return main_ && (SDL_GetWindowFlags(main_) & SDL_WINDOW_MINIMIZED); }

    void Minimize() override {
        if (main_) SDL_MinimizeWindow(main_);
    }

    Point WindowPosition() const override {
        Point p;
        if (main_) SDL_GetWindowPosition(main_, &p.x, &p.y);
        return p;
    }

    void MoveWindowBy(int dx, int dy) override {
        if (!main_ || (dx == 0 && dy == 0)) return;
        const Point p = WindowPosition();
        SDL_SetWindowPosition(main_, p.x + dx, p.y + dy);
    }

    // The desktop's pointer, not the event's: event positions lag while the window moves.
    Point PointerPosition() const override {
        Point p;
        if (DesktopPointer(main_, p)) return p;
        SDL_GetGlobalMouseState(&p.x, &p.y);
        return p;
    }

    void LoadDragCursor(const std::uint8_t* png, std::size_t size, int hotX, int hotY) override {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels = DecodePngArgb(png, size, width, height);
        if (pixels.empty()) return;
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                                SDL_PIXELFORMAT_ARGB8888);
        if (!image) return;
        if (SDL_Cursor* cursor = SDL_CreateColorCursor(image, hotX, hotY)) {
            if (dragCursor_) SDL_FreeCursor(dragCursor_);
            dragCursor_ = cursor;
        }
        SDL_FreeSurface(image);
    }

    void SetWindowIcon(const std::uint8_t* png, std::size_t size) override {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels = DecodePngArgb(png, size, width, height);
        if (!main_ || pixels.empty()) return;
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                                SDL_PIXELFORMAT_ARGB8888);
        if (!image) return;
        SDL_SetWindowIcon(main_, image);   // SDL keeps its own copy
        SDL_FreeSurface(image);
    }

    void SetDragCursor(bool drag) override {
        if (drag == dragShown_) return;
        dragShown_ = drag;
        // Without our image the arrow stays: a cursor is not worth stopping for.
        SDL_SetCursor(drag && dragCursor_ ? dragCursor_ : SDL_GetDefaultCursor());
    }

    void CaptureMouse(bool capture) override {
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
        // The window system's own messages are wanted only during a drag: each of them
        // costs an event of its own.
        if (mainDesktopId_) SDL_EventState(SDL_SYSWMEVENT, capture ? SDL_ENABLE : SDL_DISABLE);
    }

    void PumpEvents() override {
        gtk_.PumpEvents();
        if (end_->signalled) Close();
        // One look at the window system, then the events it queued: each SDL_PollEvent
        // would look again.
        SDL_PumpEvents();
        SDL_Event e;
        while (!quit_ && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(e);
    }

    void WaitEvent() override {
        // A signal that came before the wait has pushed no event to wake it.
        if (end_->signalled) Close();
        // On X11 the wait is for the connection itself: SDL_WaitEvent looks for more events
        // many times over for each one. The signal thread wakes it through its own
        // descriptor; without one, and for GTK's connection once a dialog has started it
        // (a selection it owns, say), there is a look every 100 ms instead.
        const bool lookOften = gtk_.Started() || end_->wake < 0;
        if (!quit_ && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) &&
            DesktopWait(main_, lookOften ? 100 : -1, end_->wake)) {
            if (end_->signalled) end_->TakeWake();
            return;
        }
        SDL_Event e;
        if (!quit_ && SDL_WaitEvent(&e)) Handle(e);
        if (end_->signalled) Close();
    }

    std::uint32_t Milliseconds() override { return static_cast<std::uint32_t>(SDL_GetTicks64()); }
    void Pause(std::uint32_t ms) override { SDL_Delay(ms); }

    void Beep() override {
        if (!DesktopBell(main_) && !gtk_.Beep()) {
            std::fputc('\a', stderr);
            std::fflush(stderr);
        }
    }

    void ShowMessage(const std::string& text, MessageIcon icon) override {
        if (quit_) return;
        ShowBox(icon == MessageIcon::Warning ? MessageBoxKind::Warning : MessageBoxKind::Information, text);
    }

    MessageAnswer AskYesNo(const std::string& text) override {
        if (quit_) return MessageAnswer::No;
        return ShowBox(MessageBoxKind::Question, text);
    }

    std::optional<std::string> FileDialog(const FileDialogRequest& request) override {
        if (quit_) return std::nullopt;
        auto path = gtk_.RunFileDialog(request, DesktopWindowId(DialogParent()),
                                       [this] { return RepaintWhileDialogOpen(); });
        EndIfSignalled();
        DropInputAfterDialog();
        return path;
    }

    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

    void TakeEndSignals(std::function<void()> atEndInDialog) override {
        atEndInDialog_ = std::move(atEndInDialog);
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        // Blocked here, and so in every thread started later; only the waiting thread takes them.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The thread touches nothing but what it shares with the main thread, and keeps that
        // alive itself: it waits for signals for the whole run.
        std::thread([end = end_, signals] {
            for (;;) {
                int signal = 0;
                if (sigwait(&signals, &signal) != 0) continue;
                std::lock_guard lock(end->mutex);
                end->signalled = true;
                end->Wake();
                // Wakes a main thread that waits for events; the dialogs' loops look often.
                if (end->eventQueueReady) {
                    SDL_Event wake{};
                    wake.type = SDL_QUIT;
                    SDL_PushEvent(&wake);
                }
            }
        }).detach();
    }

private:
    void Handle(const SDL_Event& e) {
        const WindowHandlers& h = Handlers();
        const std::uint32_t mainId = main_ ? SDL_GetWindowID(main_) : 0;
        switch (e.type) {
            case SDL_QUIT:
                Close();
                break;
            case SDL_WINDOWEVENT:
                if (splash_ && e.window.windowID == SDL_GetWindowID(splash_)) {
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) PaintSplash();
                } else if (e.window.windowID == mainId) {
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) Close();
                    else if (IsRepaint(e.window.event) && h.paint) h.paint();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.windowID == mainId && h.mouse)
                    h.mouse(e.type == SDL_MOUSEBUTTONDOWN ? MouseEventKind::Down : MouseEventKind::Up,
                            FramePixelAt(Point{e.button.x, e.button.y}, scale_));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.windowID == mainId && h.mouse)
                    h.mouse(MouseEventKind::Move, FramePixelAt(Point{e.motion.x, e.motion.y}, scale_));
                break;
            case SDL_MOUSEWHEEL:
                // As the desktop reports it, so a "natural scrolling" setting keeps its sense;
                // a sideways turn has no vertical notches.
                if (e.wheel.windowID == mainId && h.wheel && e.wheel.y != 0)
                    h.wheel(FramePixelAt(Point{e.wheel.mouseX, e.wheel.mouseY}, scale_), e.wheel.y);
                break;
            case SDL_SYSWMEVENT: {
                Point p;
                if (DesktopMotion(e.syswm.msg, mainDesktopId_, p) && !SdlMotionFollows() && h.mouse)
                    h.mouse(MouseEventKind::Move, FramePixelAt(p, scale_));
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.windowID == mainId && h.key)
                    if (const auto key = KeyFromSdl(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0)) h.key(*key);
                break;
            default:
                break;
        }
    }

    // Asked by SDL on Wayland when the left button goes down, and again when it comes up.
    static SDL_HitTestResult HitTest(SDL_Window*, const SDL_Point* point, void* data) {
        const auto* host = static_cast<const SdlHost*>(data);
        // A release after the game's own press is the game's, to end what the press began.
        if (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) return SDL_HITTEST_NORMAL;
        const auto& draggable = host->Handlers().draggable;
        return draggable && draggable(FramePixelAt(Point{point->x, point->y}, host->scale_)) ? SDL_HITTEST_DRAGGABLE
                                                                                              : SDL_HITTEST_NORMAL;
    }

    // SDL queues its own motion right after the window system's message, unless it drops
    // the motion as a repeat; then the message stands in for it.
    static bool SdlMotionFollows() {
        SDL_Event next;
        return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 &&
               next.type == SDL_MOUSEMOTION;
    }

    static bool IsRepaint(std::uint8_t event) {
        return event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_RESTORED;
    }

    // SDL's event queue can take the signal thread's wake-up event from now on, or no longer.
    void SetEventQueueReady(bool ready) {
        std::lock_guard lock(end_->mutex);
        end_->eventQueueReady = ready;
    }

    // After a dialog: one that an end signal closed leaves its caller no answer worth acting
    // on, so the program ends here, on the main thread, once atEndInDialog has run.
    void EndIfSignalled() {
        if (!end_->signalled) return;
        if (atEndInDialog_) atEndInDialog_();
        std::fflush(nullptr);
        std::_Exit(0);
    }

    void Close() {
        if (quit_) return;
        if (Handlers().close) Handlers().close();
        else quit_ = true;
    }

    // A GTK box, modal over the game's window; SDL's own box if GTK cannot start.
    MessageAnswer ShowBox(MessageBoxKind kind, const std::string& text) {
        ShowLastFrame();
        std::optional<MessageAnswer> answer = gtk_.RunMessageBox(
            MessageBoxRequest{kind, "Tumik", PlainLines(text), DesktopWindowId(DialogParent())},
            [this] { return RepaintWhileDialogOpen(); });
        // SDL's own box runs a loop that nothing here reaches: a signal meanwhile takes
        // effect once the box is closed.
        if (!answer) answer = ShowSdlBox(kind, PlainLines(text));
        EndIfSignalled();
        DropInputAfterDialog();
        return *answer;
    }

    MessageAnswer ShowSdlBox(MessageBoxKind kind, const std::string& text) {
        const bool question = kind == MessageBoxKind::Question;
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, question ? "No" : "OK"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        };
        const SDL_MessageBoxData data{kind == MessageBoxKind::Warning ? SDL_MESSAGEBOX_WARNING
                                                                      : SDL_MESSAGEBOX_INFORMATION,
                                      DialogParent(), "Tumik", text.c_str(), question ? 2 : 1, buttons, nullptr};
        int pressed = 0;
        const bool shown = SDL_ShowMessageBox(&data, &pressed) == 0;
        if (!question) return MessageAnswer::Ok;
        return shown && pressed == 1 ? MessageAnswer::Yes : MessageAnswer::No;
    }

    void PaintSplash() {
        if (!splash_ || !splashPicture_) return;
        if (SDL_Surface* target = SDL_GetWindowSurface(splash_)) {
            CopyToWindow(target, *splashPicture_, WholeOf(*splashPicture_), 1);
            SDL_UpdateWindowSurface(splash_);
        }
    }

    SDL_Window* DialogParent() const {
        return main_ && (SDL_GetWindowFlags(main_) & SDL_WINDOW_SHOWN) ? main_ : nullptr;
    }

    // While a dialog is up, the game window still answers the desktop and repaints;
    // everything else waits, and its clicks are dropped afterwards. False ends the dialog:
    // a signal asks the program to end.
    bool RepaintWhileDialogOpen() {
        if (end_->signalled) return false;
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                SDL_PushEvent(&e);   // the close is for after the dialog
                break;
            }
            Handle(e);
        }
        FlushPointerEvents();
        return true;
    }

    // A message box runs its own loop and leaves the main window unpainted meanwhile, so
    // whatever a file dialog had covered is put back first.
    // What the window's picture holds: the last frame presented, or with a lent frame
    // surface the frame as composed, which every caller has presented before it waits.
    void ShowLastFrame() {
        if (!main_ || IsMinimized()) return;
        if (image_) {
            const SDL_Rect whole{0, 0, image_->Pixels()->w, image_->Pixels()->h};
            image_->Show(&whole, 1);
        } else if (SDL_GetWindowSurface(main_)) {
            SDL_UpdateWindowSurface(main_);
        }
    }

    void ShowPicture(const SDL_Rect* parts, int count) {
        if (count == 0) return;
        if (image_) image_->Show(parts, count);
        else SDL_UpdateWindowSurfaceRects(main_, parts, count);
    }

    // A modal dialog holds the game's input back; clicks made meanwhile were meant for it.
    void DropInputAfterDialog() {
        SDL_PumpEvents();
        FlushPointerEvents();
    }

    // The window system's messages too: they carry the drag's motions.
    static void FlushPointerEvents() {
        SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
        SDL_FlushEvent(SDL_SYSWMEVENT);
    }

    SDL_Window* main_ = nullptr;
    // The main window's picture where the desktop shares memory with the game; its size is
    // the frame's on the screen, whatever the window manager makes of the window's.
    std::unique_ptr<DesktopImage> image_;
    unsigned long mainDesktopId_ = 0;   // the window system's id of main_
    SDL_Window* splash_ = nullptr;
    std::unique_ptr<Surface> splashPicture_;
    SDL_Cursor* dragCursor_ = nullptr;
    bool dragShown_ = false;
    bool quit_ = false;
    int scale_ = 1;
    GtkDialogs gtk_;

    std::function<void()> atEndInDialog_;

    // What the signal thread hands the main thread; all else stays with the main thread.
    struct EndSignal {
        ~EndSignal() {
            if (wake >= 0) close(wake);
        }
        void Wake() const {
            const std::uint64_t one = 1;
            if (wake >= 0) (void)!write(wake, &one, sizeof one);
        }
        void TakeWake() const {
            std::uint64_t count = 0;
            if (wake >= 0) (void)!read(wake, &count, sizeof count);
        }

        std::atomic<bool> signalled = false;
        std::mutex mutex;   // orders SDL's start-up before the thread's first event
        bool eventQueueReady = false;
        // Readable once a signal has come: the main thread waits on it beside the desktop.
        const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    };
    const std::shared_ptr<EndSignal> end_ = std::make_shared<EndSignal>();
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost() { return std::make_unique<SdlHost>(); }

}  // namespace tumik
