// Files built into the program (see CMakeLists.txt in this folder).
#pragma once

#include <cstddef>
#include <cstdint>

extern const std::uint8_t asset_sprites_png[];   // the 730 x 459 sprite sheet
extern const std::size_t asset_sprites_png_size;

extern const std::uint8_t asset_cursor_png[];    // the 32 x 32 drag cursor "AAA", with alpha
extern const std::size_t asset_cursor_png_size;

// The pixel of the drag cursor that points: the centre of its four-way arrow.
constexpr int kDragCursorHotX = 15;
constexpr int kDragCursorHotY = 15;
