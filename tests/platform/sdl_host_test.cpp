#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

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

TEST(SdlHost, OpensPresentsAndPumpsOnARealDisplay) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    auto host = MakeSdlHost();
    std::string error;
    ASSERT_TRUE(host->CreateMainWindow(594, 444, error)) << error;
    int paints = 0;
    host->SetHandlers(WindowHandlers{nullptr, [&] { ++paints; }, nullptr});
    Surface splash(303, 224), back(594, 444);
    host->ShowSplash(splash);
    host->ShowMain();
    host->HideSplash();
    const std::uint32_t t0 = host->GetTickCount();
    while (host->GetTickCount() - t0 < 300) host->PumpEvents();
    host->Present(back);
    EXPECT_FALSE(host->IsMinimized());
    EXPECT_FALSE(host->QuitRequested());
    host->SetDragCursor(true);
    host->SetDragCursor(false);
    host->Quit();
    EXPECT_TRUE(host->QuitRequested());
}

}  // namespace
