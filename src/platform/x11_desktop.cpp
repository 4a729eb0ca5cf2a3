#include "platform/x11_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <poll.h>

#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdint>

#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <xcb/shm.h>
#endif

namespace tumik {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The window's X11 details; false when it has none.
bool X11InfoOf(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL reads the version to learn which layout of the structure the caller was built with, so
    // it must be set before the call.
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
    // Fails when the pointer is on another screen of the display; p is then left as it was.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons))
        return false;
    p = Point{rootX, rootY};
    return true;
}

bool DesktopMotion(const SDL_SysWMmsg* message, unsigned long windowId, Point& windowPoint) {
    if (!message || message->subsystem != SDL_SYSWM_X11 || windowId == 0) return false;
    const XEvent& event = message->msg.x11.event;
    // XEvent is a union: xmotion may be read only once the type is known to be MotionNotify.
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
    // Xlib owns this string and took it when the connection was opened, so later changes to the
    // resources do not show here.
    const char* resources = display ? XResourceManagerString(display) : nullptr;
    return resources ? resources : "";
}

bool DesktopBell(SDL_Window* window) {
    Display* display = XDisplayOf(window);
    if (!display) return false;
    // 0 means the bell's base volume. The request only sits in Xlib's buffer until the flush.
    XBell(display, 0);
    XFlush(display);
    return true;
}

// Buffered requests go out first, or the wait could be for an answer to something never sent.
// Events Xlib has already read no longer make the socket readable, so the queue is checked before
// poll. True says only that X11 did the waiting: a timeout or a signal also gives it, and the
// caller must look for what arrived.
bool DesktopWait(SDL_Window* window, int ms, int wake) {
    Display* display = XDisplayOf(window);
    if (!display) return false;
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return true;
    pollfd ready[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake, POLLIN, 0}};
    poll(ready, wake >= 0 ? 2 : 1, ms);
    return true;
}

// Filled step by step by DesktopImage::For. The defaults mark what does not exist yet, so the
// destructor can undo a half-built one at whichever step For gave up.
struct DesktopImage::Shared {
    Shared() = default;
    ~Shared();
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XShmSegmentInfo segment{};
    bool attached = false;
    XImage* image = nullptr;
    unsigned long lastShown = 0;   // the request that showed the last part
};

// The display is SDL's and is not closed here, so it must still be open when this runs. The final
// flush sends the queued detach, without which the server would hold on to the segment.
DesktopImage::Shared::~Shared() {
    if (gc) XFreeGC(display, gc);
    if (attached) XShmDetach(display, &segment);
    if (image) XDestroyImage(image);   // the structure only: the pixels are the segment's
    if (segment.shmaddr) shmdt(segment.shmaddr);
    if (display) XFlush(display);
}

std::unique_ptr<DesktopImage> DesktopImage::For(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo info;
    if (!X11InfoOf(window, info) || width <= 0 || height <= 0) return nullptr;
    auto shared = std::make_unique<Shared>();
    Display* display = shared->display = info.info.x11.display;
    shared->window = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, shared->window, &attributes)) return nullptr;
    const Visual* visual = attributes.visual;
    // The pixels are copied without conversion, so the window's colour masks must match the
    // surface's 0x00RRGGBB words.
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) return nullptr;
    // Only the structure is made here, with no pixels: its bytes_per_line is needed to size the
    // segment.
    XImage* image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                                    nullptr, &shared->segment, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height));
    if (!image) return nullptr;
    shared->image = image;
    const bool littleEndian = std::endian::native == std::endian::little;
    if (image->bits_per_pixel != 32 || (image->byte_order == LSBFirst) != littleEndian) return nullptr;
    const int id = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height),
                          IPC_CREAT | 0600);
    if (id < 0) return nullptr;
    void* memory = shmat(id, nullptr, 0);
    // shmat reports failure as -1, not null. The destructor does not know the id, so the segment
    // must be removed here or it would outlive the process.
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    shared->segment.shmid = id;
    // From here on the destructor unmaps the memory on every early return.
    shared->segment.shmaddr = image->data = static_cast<char*>(memory);
    shared->segment.readOnly = False;
    // Through XCB, whose checked request hands the refusal back (a server on another machine,
    // or in another IPC namespace): Xlib would pass it to the error handler, which ends the
    // program.
    xcb_connection_t* connection = XGetXCBConnection(display);
    shared->segment.shmseg = xcb_generate_id(connection);
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_shm_attach_checked(connection, shared->segment.shmseg, static_cast<std::uint32_t>(id), 0));
    // The server holds its own attachment now, or none: either way the segment goes with
    // the last one.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        return nullptr;
    }
    // Set only once the server has accepted: detaching a segment it refused would raise an X
    // error.
    shared->attached = true;
    XGCValues values{};
    values.graphics_exposures = False;
    shared->gc = XCreateGC(display, shared->window, GCGraphicsExposures, &values);
    // Wraps the shared memory without copying, with the X image's own line length as pitch.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, image->bytes_per_line,
                                                             SDL_PIXELFORMAT_RGB888);
    if (!pixels) return nullptr;
    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<DesktopImage> made(new DesktopImage(std::move(shared)));
    made->pixels_ = pixels;
    return made;
}

DesktopImage::DesktopImage(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {}

// The surface goes before the members do, while the memory it points into is still mapped. Freeing
// it leaves that memory alone.
DesktopImage::~DesktopImage() {
    if (pixels_) SDL_FreeSurface(pixels_);
}

// With lastShown 43, a last known request of 43 or more returns without any traffic, while 42
// costs a round trip. XSync with False keeps the queued events.
void DesktopImage::AwaitShown() {
    // Every event the server sends names the last request it had dealt with by then.
    if (LastKnownRequestProcessed(shared_->display) < shared_->lastShown)
        XSync(shared_->display, False);
}

void DesktopImage::Show(const SDL_Rect* parts, int count) {
    Shared& s = *shared_;
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = parts[i];
        // Source and target positions are the same, so parts are in window pixels and must lie
        // within the image. The last argument asks for no completion event.
        XShmPutImage(s.display, s.window, s.gc, s.image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                     static_cast<unsigned>(r.h), False);
    }
    // With nothing sent, lastShown must stay put, or it would name some unrelated request.
    if (count == 0) return;
    // Three parts sent as requests 41 to 43 leave NextRequest at 44, so 43 is remembered.
    s.lastShown = NextRequest(s.display) - 1;
    XFlush(s.display);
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
// Empty but defined, since the unique_ptr's deleter needs a complete type.
struct DesktopImage::Shared {};
std::unique_ptr<DesktopImage> DesktopImage::For(SDL_Window*, int, int) { return nullptr; }
DesktopImage::DesktopImage(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {}
DesktopImage::~DesktopImage() = default;
void DesktopImage::AwaitShown() {}
void DesktopImage::Show(const SDL_Rect*, int) {}
void EndQuietlyOnDisplayLoss() {}

#endif

}  // namespace tumik
