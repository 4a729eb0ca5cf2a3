// The SDL key events the game answers to, turned into our keys.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keys.h"

namespace tumik {

// sym is an SDL_Keycode, modifiers SDL's KMOD_ flags; nothing for keys we do not use.
// A held key's repeats count only for the keys that scroll or move the board cursor.
std::optional<KeyStroke> KeyFromSdl(std::int32_t sym, std::uint16_t modifiers, bool repeat);

}  // namespace tumik
