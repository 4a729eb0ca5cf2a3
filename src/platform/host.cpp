#include "platform/host.h"

#include <unistd.h>

#include <climits>

#include "platform/headless_host.h"
#include "platform/paths.h"
#include "platform/window_scale.h"

namespace tumik {

namespace {

std::unique_ptr<Host>& CurrentHost() {
    static std::unique_ptr<Host> host;
    return host;
}

}  // namespace

Host& GetHost() {
    auto& host = CurrentHost();
    // Tests that never choose a back end get the headless one.
    if (!host) host = std::make_unique<HeadlessHost>();
    return *host;
}

void SetHost(std::unique_ptr<Host> host) { CurrentHost() = std::move(host); }

Point Host::FramePointAt(Point screen) const {
    const Point window = WindowPosition();
    return FramePixelAt(Point{screen.x - window.x, screen.y - window.y}, ScaleFactor());
}

Point Host::ScreenPointAt(Point frame) const {
    const Point window = WindowPosition();
    const int scale = ScaleFactor();
    return Point{window.x + frame.x * scale + scale / 2, window.y + frame.y * scale + scale / 2};
}

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    return FolderOf(std::string(path, static_cast<std::size_t>(n)));
}

}  // namespace tumik
