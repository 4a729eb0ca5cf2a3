#include "platform/host.h"

#include <unistd.h>

#include <climits>

#include "platform/paths.h"
#include "platform/window_scale.h"

namespace tumik {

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
