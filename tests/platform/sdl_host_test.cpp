#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <cairo.h>

#include "platform/host.h"
#include "platform/x11_desktop.h"
#include "support/scoped_env.h"

// After our headers: Xlib's macros (None, Status, ...) would clash with their names.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tumik {

namespace {

TEST(SdlHost, RefusesToStartWithoutADesktop) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    auto host = MakeSdlHost();
    std::string error;
    EXPECT_FALSE(host->CreateMainWindow(594, 444, error));
    EXPECT_NE(error.find("DISPLAY is not set"), std::string::npos) << error;
}

TEST(SdlHost, RefusesAnInvisibleVideoDriver) {
    ScopedEnv display("DISPLAY", ":12345"), driver("SDL_VIDEODRIVER", "dummy");
    auto host = MakeSdlHost();
    std::string error;
    EXPECT_FALSE(host->CreateMainWindow(594, 444, error));
    EXPECT_NE(error.find("invisible \"dummy\" driver"), std::string::npos) << error;
}

TEST(SdlHost, RefusesADisplayThatCannotBeOpened) {
    ScopedEnv display("DISPLAY", ":12345"), driver("SDL_VIDEODRIVER", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    // Without it the Wayland library complains on the console while SDL tries it.
    const std::string runtime = testing::TempDir();
    ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.c_str());
    auto host = MakeSdlHost();
    std::string error;
    EXPECT_FALSE(host->CreateMainWindow(594, 444, error));
    EXPECT_NE(error.find("graphical desktop"), std::string::npos) << error;
}

// The window of this size SDL knows; the main window is the only 594 x 444 one.
SDL_Window* WindowOfSize(int width, int height) {
    for (std::uint32_t id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            if (ww == width && wh == height) return w;
        }
    return nullptr;
}

SDL_Window* MainWindow() { return WindowOfSize(594, 444); }

// The window's X11 connection and id; false when it is not on X11.
bool X11WindowOf(SDL_Window* window, Display*& display, Window& id) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    id = info.info.x11.window;
    return true;
}

void PushMouse(std::uint32_t type, std::uint32_t windowId, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) e.motion.windowID = windowId, e.motion.x = x, e.motion.y = y;
    else e.button.windowID = windowId, e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
}

// A PNG of the given pixels (0xAARRGGBB, opaque), one row.
std::vector<std::uint8_t> RowPng(const std::vector<std::uint32_t>& row) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(row.size()), 1);
    cairo_surface_flush(s);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    for (std::size_t i = 0; i < row.size(); ++i) pixels[i] = row[i];
    cairo_surface_mark_dirty(s);
    std::vector<std::uint8_t> png;
    cairo_surface_write_to_png_stream(
        s,
        [](void* out, const unsigned char* data, unsigned int length) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(out);
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(s);
    return png;
}

// The window's icon as the desktop reads it: width, height, then its pixels.
std::vector<std::uint32_t> DesktopIcon(SDL_Window* window) {
    Display* display = nullptr;
    Window id = 0;
    if (!X11WindowOf(window, display, id)) return {};
    XSync(display, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, id, icon, 0, 1 << 16, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) != Success || !data)
        return {};
    // Xlib hands 32-bit items over as longs, sign-extended.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    std::vector<std::uint32_t> out;
    for (unsigned long i = 0; i < count; ++i) out.push_back(static_cast<std::uint32_t>(values[i]));
    XFree(data);
    return out;
}

TEST(SdlHost, HandsWindowEventsToTheHandlersOnARealDisplay) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    auto host = MakeSdlHost();
    std::string error;
    ASSERT_TRUE(host->CreateMainWindow(594, 444, error)) << error;
    std::vector<std::pair<MouseEventKind, Point>> mouse;
    int paints = 0, closes = 0;
    host->SetHandlers(WindowHandlers{[&](MouseEventKind k, Point p) { mouse.emplace_back(k, p); }, [&] { ++paints; },
                                     [&] {
                                         ++closes;
                                         host->Quit();
                                     }});
    Surface splash(303, 224), back(594, 444);
    host->ShowSplash(splash);
    host->ShowMain();
    host->HideSplash();
    const std::uint32_t t0 = host->Milliseconds();
    while (host->Milliseconds() - t0 < 300) host->PumpEvents();
    host->Present(back);
    EXPECT_GT(paints, 0) << "the shown window was never exposed";
    EXPECT_FALSE(host->IsMinimized());
    EXPECT_FALSE(host->QuitRequested());

    SDL_Window* main = MainWindow();
    ASSERT_NE(main, nullptr);
    const std::vector<std::uint8_t> icon = RowPng({0xFF112233, 0xFFA0B0C0});
    host->SetWindowIcon(icon.data(), icon.size());
    EXPECT_EQ(DesktopIcon(main), (std::vector<std::uint32_t>{2, 1, 0xFF112233, 0xFFA0B0C0}));
    const std::uint32_t id = SDL_GetWindowID(main);
    // Only the events made here count, not the pointer's own arrival over the window.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
    mouse.clear();
    PushMouse(SDL_MOUSEBUTTONDOWN, id, 12, 34);
    PushMouse(SDL_MOUSEMOTION, id, 13, 35);
    PushMouse(SDL_MOUSEMOTION, id + 100, 1, 1);   // not our window
    PushMouse(SDL_MOUSEBUTTONUP, id, 14, 36);
    host->PumpEvents();
    ASSERT_EQ(mouse.size(), 3u);
    EXPECT_EQ(mouse[0].first, MouseEventKind::Down);
    EXPECT_EQ(mouse[0].second.x, 12);
    EXPECT_EQ(mouse[0].second.y, 34);
    EXPECT_EQ(mouse[1].first, MouseEventKind::Move);
    EXPECT_EQ(mouse[2].first, MouseEventKind::Up);
    EXPECT_EQ(mouse[2].second.y, 36);

    // Keys pressed in the main window reach the handler as our keys; others do not.
    std::vector<KeyStroke> keys;
    WindowHandlers withKeys = host->Handlers();
    withKeys.key = [&](KeyStroke key) { keys.push_back(key); };
    host->SetHandlers(withKeys);
    const auto pushKey = [](std::uint32_t windowId, SDL_Keycode sym, std::uint16_t mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    pushKey(id, SDLK_z, KMOD_LCTRL);
    pushKey(id + 100, SDLK_z, KMOD_LCTRL);   // not our window
    pushKey(id, SDLK_a, KMOD_NONE);          // not one of our keys
    pushKey(id, SDLK_F1, KMOD_NONE);
    host->PumpEvents();
    EXPECT_EQ(keys, (std::vector<KeyStroke>{{GameKey::Z, KeyCtrl}, {GameKey::F1, KeyNoModifier}}));

    // Wheel turns over the main window reach the handler with the pointer and the notches;
    // a sideways turn and one over another window do not.
    std::vector<std::pair<Point, int>> wheels;
    WindowHandlers withWheel = host->Handlers();
    withWheel.wheel = [&](Point p, int notches) { wheels.emplace_back(p, notches); };
    host->SetHandlers(withWheel);
    const auto pushWheel = [](std::uint32_t windowId, int x, int y, int pointerX, int pointerY) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = windowId;
        e.wheel.x = x;
        e.wheel.y = y;
        e.wheel.mouseX = pointerX;
        e.wheel.mouseY = pointerY;
        SDL_PushEvent(&e);
    };
    pushWheel(id, 0, 1, 500, 300);
    pushWheel(id + 100, 0, 1, 1, 1);
    pushWheel(id, 2, 0, 500, 300);
    pushWheel(id, 0, -2, 40, 50);
    host->PumpEvents();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0].first.x, 500);
    EXPECT_EQ(wheels[0].first.y, 300);
    EXPECT_EQ(wheels[0].second, 1);
    EXPECT_EQ(wheels[1].first.x, 40);
    EXPECT_EQ(wheels[1].second, -2);

    // The pointer is read from the desktop at the moment of asking.
    SDL_WarpMouseGlobal(200, 150);
    const Point cursor = host->PointerPosition();
    EXPECT_EQ(cursor.x, 200);
    EXPECT_EQ(cursor.y, 150);
    host->SetDragCursor(true);
    host->SetDragCursor(false);

    // A request to end is handed to Close once; after Quit nothing more is handed on.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_PushEvent(&quit);
    PushMouse(SDL_MOUSEBUTTONDOWN, id, 1, 1);
    const std::size_t before = mouse.size();
    host->PumpEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(host->QuitRequested());
    EXPECT_EQ(mouse.size(), before);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The window's pixel (x, y) as the X server shows it, 0x00RRGGBB; the window is viewable.
std::uint32_t WindowPixel(SDL_Window* window, int x, int y) {
    Display* display = nullptr;
    Window id = 0;
    if (!X11WindowOf(window, display, id)) return 0xFFFFFFFF;
    XSync(display, False);
    XImage* image = XGetImage(display, id, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xFFFFFFFF;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return static_cast<std::uint32_t>(pixel & 0xFFFFFF);
}

// Waits until the desktop shows the window, for at most two seconds.
bool AwaitViewable(SDL_Window* window) {
    Display* display = nullptr;
    Window id = 0;
    if (!X11WindowOf(window, display, id)) return false;
    for (int i = 0; i < 200; ++i) {
        XWindowAttributes attributes;
        SDL_PumpEvents();
        if (XGetWindowAttributes(display, id, &attributes) &&
            attributes.map_state == IsViewable)
            return true;
        SDL_Delay(10);
    }
    return false;
}

// At factor 2 every frame pixel shows as a 2 by 2 square, a partial present touches only
// its rectangles, and the pointer's window pixels come back halved: through the desktop's
// shared image the host keeps itself, and through SDL's window surface, which it uses when
// SDL_FRAMEBUFFER_ACCELERATION asks for SDL's own choice.
class SdlHostPresent : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    }

    // Starts host at the scale factor with a main window of width by height frame pixels
    // and waits until the desktop shows it.
    void Start(const char* scale, int width, int height) {
        // The host hands its factor on to GTK through GDK_SCALE; the next test starts without it.
        ScopedEnv factor("TUMIK_SCALE", scale), gdkScale("GDK_SCALE", nullptr),
            acceleration("SDL_FRAMEBUFFER_ACCELERATION", GetParam());
        host = MakeSdlHost();
        std::string error;
        ASSERT_TRUE(host->CreateMainWindow(width, height, error)) << error;
        host->ShowMain();
        const int shown = host->ScaleFactor();
        window = WindowOfSize(width * shown, height * shown);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(AwaitViewable(window));
    }

    std::unique_ptr<Host> host;
    SDL_Window* window = nullptr;
};

TEST_P(SdlHostPresent, ScalesTheFrameAndThePointerByTheFactor) {
    ASSERT_NO_FATAL_FAILURE(Start("2", 60, 40));
    EXPECT_EQ(host->ScaleFactor(), 2);
    std::vector<Point> moves;
    host->SetHandlers(WindowHandlers{[&](MouseEventKind, Point p) { moves.push_back(p); }, nullptr, nullptr});

    Surface back(60, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) back.Row(y)[x] = std::uint32_t(x * 4) << 16 | std::uint32_t(y * 6) << 8 | 7;
    host->Present(back);
    for (const Point p : {Point{0, 0}, Point{13, 7}, Point{59, 39}})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(WindowPixel(window, 2 * p.x + dx, 2 * p.y + dy), back.Row(p.y)[p.x]) << p.x << "," << p.y;

    Surface changed(60, 40);   // all black
    host->PresentRects(changed, {Rect{10, 5, 12, 6}});
    EXPECT_EQ(WindowPixel(window, 20, 10), 0u);
    EXPECT_EQ(WindowPixel(window, 23, 11), 0u);
    EXPECT_EQ(WindowPixel(window, 24, 11), back.Row(5)[12]);   // right of the rectangle
    EXPECT_EQ(WindowPixel(window, 20, 12), back.Row(6)[10]);   // below it

    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    moves.clear();
    PushMouse(SDL_MOUSEMOTION, SDL_GetWindowID(window), 25, 35);
    host->PumpEvents();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].x, 12);
    EXPECT_EQ(moves[0].y, 17);
}

// A frame composed in the surface the host makes for it shows whole and in parts, the parts
// alone: lent from the window's picture or not.
TEST_P(SdlHostPresent, ShowsWhatIsComposedInItsFrameSurface) {
    ASSERT_NO_FATAL_FAILURE(Start("1", 594, 444));
    std::unique_ptr<Surface> frame = host->MakeFrameSurface(594, 444);
    ASSERT_EQ(frame->Width(), 594);
    ASSERT_EQ(frame->Height(), 444);
    const auto fill = [&](std::uint32_t colour) {
        for (int y = 0; y < 444; ++y) std::fill_n(frame->Row(y), 594, colour);
    };
    fill(0x203040);
    host->Present(*frame);
    EXPECT_EQ(WindowPixel(window, 0, 0), 0x203040u);
    EXPECT_EQ(WindowPixel(window, 593, 443), 0x203040u);
    fill(0x90A0B0);
    host->PresentRects(*frame, {Rect{300, 200, 310, 205}});
    EXPECT_EQ(WindowPixel(window, 300, 200), 0x90A0B0u);
    EXPECT_EQ(WindowPixel(window, 309, 204), 0x90A0B0u);
    EXPECT_EQ(WindowPixel(window, 310, 204), 0x203040u);
    EXPECT_EQ(WindowPixel(window, 300, 205), 0x203040u);
}

// The shared image is made on a local desktop and shows the parts it is told to show, and
// only those, also when written again after waiting for the server.
TEST(SdlHost, SharedImageShowsThePartsItIsGiven) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    auto host = MakeSdlHost();
    std::string error;
    ASSERT_TRUE(host->CreateMainWindow(594, 444, error)) << error;
    host->ShowMain();
    SDL_Window* window = MainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(AwaitViewable(window));
    std::unique_ptr<DesktopImage> image = DesktopImage::For(window, 594, 444);
    ASSERT_NE(image, nullptr) << "no shared image on a local X server";
    SDL_Surface* pixels = image->Pixels();
    EXPECT_EQ(pixels->w, 594);
    EXPECT_EQ(pixels->h, 444);
    const auto fill = [&](std::uint32_t colour) {
        for (int y = 0; y < 444; ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch),
                        594, colour);
    };
    const SDL_Rect all{0, 0, 594, 444}, part{100, 50, 20, 10};
    fill(0x102030);
    image->Show(&all, 1);
    EXPECT_EQ(WindowPixel(window, 593, 443), 0x102030u);
    image->AwaitShown();
    fill(0xA0B0C0);
    image->Show(&part, 1);
    EXPECT_EQ(WindowPixel(window, 100, 50), 0xA0B0C0u);
    EXPECT_EQ(WindowPixel(window, 119, 59), 0xA0B0C0u);
    EXPECT_EQ(WindowPixel(window, 120, 59), 0x102030u);
    EXPECT_EQ(WindowPixel(window, 100, 60), 0x102030u);
}

INSTANTIATE_TEST_SUITE_P(SdlHost, SdlHostPresent, testing::Values(nullptr, "0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.param ? "WindowSurface" : "SharedImage";
                         });

}  // namespace

}  // namespace tumik
