// The keys the game answers to, as every back end hands them over: the key's meaning on
// the user's keyboard layout, and the modifiers held with it.
#pragma once

#include <cstdint>

namespace tumik {

enum class GameKey {
    Left, Right, Up, Down, PageUp, PageDown,
    Enter, Space, Escape, Tab, F1, F2, F3,
    Digit1, Digit2,
    H, N, O, Q, S, Y, Z,
    // Last, since the game fuzzer's scripts name a key by its place.
    Home, End,
};

// KeyAlt stands for Alt or the logo key.
enum KeyModifier : unsigned { KeyNoModifier = 0, KeyCtrl = 1u << 0, KeyShift = 1u << 1, KeyAlt = 1u << 2 };

struct KeyStroke {
    GameKey key = GameKey::Escape;
    unsigned modifiers = KeyNoModifier;   // KeyModifier flags

    bool operator==(const KeyStroke&) const = default;
};

// The modifiers held with key but Shift, which changes the meaning of few keys.
inline unsigned HeldBesidesShift(KeyStroke key) { return key.modifiers & ~unsigned{KeyShift}; }

}  // namespace tumik
