// Pixel probes of the surface tests: where a surface differs from its black start.
#pragma once

#include <algorithm>
#include <climits>

#include "platform/surface.h"

namespace tumik {

struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;   // inclusive
    int count = 0;
    bool empty() const { return count == 0; }
};

// Bounding box and count of the pixels that are not black, within the given area.
inline InkBox FindInk(const Surface& s, int x0 = 0, int y0 = 0, int x1 = INT_MAX, int y1 = INT_MAX) {
    InkBox box;
    for (int y = std::max(y0, 0); y < std::min(y1, s.Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, s.Width()); ++x)
            if (s.GetPixel(x, y) != 0) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
    return box;
}

inline void Fill(Surface& s, std::uint32_t colour) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, colour);
}

inline bool SamePixels(const Surface& a, const Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

}  // namespace tumik
