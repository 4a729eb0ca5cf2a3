// Files built into the program (see CMakeLists.txt in this folder).
#pragma once

#include <cstddef>
#include <cstdint>

extern const std::uint8_t asset_sprites_png[];   // the 730 x 459 sprite sheet
extern const std::size_t asset_sprites_png_size;

extern const std::uint8_t asset_cursor_png[];    // the 32 x 32 drag cursor "AAA", with alpha
extern const std::size_t asset_cursor_png_size;

extern const std::uint8_t asset_window_icon_png[];   // the 64 x 64 program icon, with alpha
extern const std::size_t asset_window_icon_png_size;

// The drag cursor's hot spot, the centre of its four-way arrow, in its pixels.
constexpr int asset_cursor_png_hot_x = 15;
constexpr int asset_cursor_png_hot_y = 15;
