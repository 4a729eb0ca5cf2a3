// Files built into the program (see CMakeLists.txt in this folder).
#pragma once

#include <cstddef>
#include <cstdint>

extern const std::uint8_t asset_sprites_png[];   // the 730 x 459 sprite sheet
extern const std::size_t asset_sprites_png_size;
