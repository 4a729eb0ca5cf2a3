/*
 * Turns an SDL key event into the game's own key and modifier flags, or into nothing when the
 * event is to be ignored. The keycode is looked up first, a held key's repeat is then dropped or
 * kept by the key found, and last the modifier bits are folded into flags. Nothing is kept between
 * calls, so the result depends on the arguments alone.
 */
#include "platform/sdl_keys.h"

#include <SDL.h>

namespace tumik {

namespace {

std::optional<GameKey> CodeOf(std::int32_t sym) {
    switch (sym) {
        case SDLK_LEFT: return GameKey::Left;
        case SDLK_RIGHT: return GameKey::Right;
        case SDLK_UP: return GameKey::Up;
        case SDLK_DOWN: return GameKey::Down;
        case SDLK_PAGEUP: return GameKey::PageUp;
        case SDLK_PAGEDOWN: return GameKey::PageDown;
        case SDLK_HOME: return GameKey::Home;
        case SDLK_END: return GameKey::End;
        case SDLK_RETURN: case SDLK_RETURN2: case SDLK_KP_ENTER: return GameKey::Enter;
        case SDLK_SPACE: return GameKey::Space;
        case SDLK_ESCAPE: return GameKey::Escape;
        case SDLK_TAB: return GameKey::Tab;
        case SDLK_F1: return GameKey::F1;
        case SDLK_F2: return GameKey::F2;
        case SDLK_F3: return GameKey::F3;
        case SDLK_1: return GameKey::Digit1;
        case SDLK_2: return GameKey::Digit2;
        case SDLK_h: return GameKey::H;
        case SDLK_n: return GameKey::N;
        case SDLK_o: return GameKey::O;
        case SDLK_q: return GameKey::Q;
        case SDLK_s: return GameKey::S;
        case SDLK_y: return GameKey::Y;
        case SDLK_z: return GameKey::Z;
        default: return std::nullopt;
    }
}

bool Repeats(GameKey key) {
    switch (key) {
        case GameKey::Left: case GameKey::Right: case GameKey::Up: case GameKey::Down:
        case GameKey::PageUp: case GameKey::PageDown: return true;
        default: return false;
    }
}

}  // namespace

std::optional<KeyStroke> KeyFromSdl(std::int32_t sym, std::uint16_t modifiers, bool repeat) {
    const std::optional<GameKey> key = CodeOf(sym);
    // The lookup is tested first, so *key is read only when it holds a value. A held Enter thus
    // acts once, on its first press, while a held Left goes on.
    if (!key || (repeat && !Repeats(*key))) return std::nullopt;
    unsigned flags = KeyNoModifier;
    // Each KMOD_ mask covers the left and the right key, so one shared bit is enough.
    if (modifiers & KMOD_CTRL) flags |= KeyCtrl;
    if (modifiers & KMOD_SHIFT) flags |= KeyShift;
    // The desktop's shortcuts use Alt and the logo key; none of ours is meant with them.
    if (modifiers & (KMOD_ALT | KMOD_GUI)) flags |= KeyAlt;
    return KeyStroke{*key, flags};
}

}  // namespace tumik
