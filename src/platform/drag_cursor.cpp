#include "platform/drag_cursor.h"

#include <cstdlib>

namespace {

// The arrow's shape: two crossing shafts with a triangular head at each of the four ends.
bool Ink(int x, int y) {
    const int ax = std::abs(x - DragCursorHotX), ay = std::abs(y - DragCursorHotY);
    const bool shafts = (ay <= 1 && ax <= 10) || (ax <= 1 && ay <= 10);
    const bool heads = (ax >= 7 && ax <= 14 && ay <= 14 - ax) || (ay >= 7 && ay <= 14 && ax <= 14 - ay);
    return shafts || heads;
}

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < DragCursorSize && y < DragCursorSize; }

bool NextToInk(int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Inside(x + dx, y + dy) && Ink(x + dx, y + dy)) return true;
    return false;
}

}  // namespace

std::vector<std::uint32_t> DragCursorPixels() {
    std::vector<std::uint32_t> pixels(DragCursorSize * DragCursorSize, 0);
    for (int y = 0; y < DragCursorSize; ++y)
        for (int x = 0; x < DragCursorSize; ++x)
            pixels[y * DragCursorSize + x] = Ink(x, y) ? 0xFF000000u : NextToInk(x, y) ? 0xFFFFFFFFu : 0;
    return pixels;
}
