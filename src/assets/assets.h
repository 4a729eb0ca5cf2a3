// Files built into the program (see CMakeLists.txt in this folder).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tumik {

extern const std::uint8_t SpriteSheetPng[];   // the 730 x 459 sprite sheet
extern const std::size_t SpriteSheetPngSize;

extern const std::uint8_t DragCursorPng[];    // the 32 x 32 drag cursor "AAA", with alpha
extern const std::size_t DragCursorPngSize;

extern const std::uint8_t WindowIconPng[];   // the 64 x 64 program icon, with alpha
extern const std::size_t WindowIconPngSize;

// The drag cursor's hot spot, the centre of its four-way arrow, in its pixels.
constexpr int DragCursorHotX = 15;
constexpr int DragCursorHotY = 15;

}  // namespace tumik
