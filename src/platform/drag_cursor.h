// The drag cursor: a four-way arrow, black with a white rim, drawn in code.
#pragma once

#include <cstdint>
#include <vector>

constexpr int DragCursorSize = 32;
constexpr int DragCursorHotX = 15, DragCursorHotY = 15;

// DragCursorSize x DragCursorSize pixels, row by row, as 0xAARRGGBB.
std::vector<std::uint32_t> DragCursorPixels();
