/*
 * Runs a table of SDL key presses through KeyFromSdl and compares each result with the key stroke
 * expected, or with nullopt where the press must be dropped. Each row gives the key, the modifier
 * bits and the repeat flag as an SDL key event carries them. No window or event queue takes part,
 * so the rows are independent of each other and of their order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl_keys.h"

namespace tumik {

namespace {

TEST(SdlKeys, TurnsTheKeysWeUseIntoOursAndDropsTheRest) {
    struct Case {
        const char* name;
        SDL_Keycode sym;
        std::uint16_t mod;
        // A held key passes only for some keys: Left and Page Up repeat, with Ctrl as well for
        // Left, while F3, Return, Ctrl+Z and Ctrl+End must act once per press.
        bool repeat;
        // Left and right modifiers fold into one flag, so KMOD_RCTRL | KMOD_LSHIFT becomes KeyCtrl
        // | KeyShift. The logo key counts as KeyAlt, and Caps Lock and Num Lock leave no trace.
        std::optional<KeyStroke> want;
    } cases[] = {
        {"ctrl z", SDLK_z, KMOD_LCTRL, false, KeyStroke{GameKey::Z, KeyCtrl}},
        {"right ctrl, shift z", SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, false, KeyStroke{GameKey::Z, KeyCtrl | KeyShift}},
        {"ctrl y", SDLK_y, KMOD_RCTRL, false, KeyStroke{GameKey::Y, KeyCtrl}},
        {"return", SDLK_RETURN, KMOD_NONE, false, KeyStroke{GameKey::Enter, KeyNoModifier}},
        {"keypad enter", SDLK_KP_ENTER, KMOD_NONE, false, KeyStroke{GameKey::Enter, KeyNoModifier}},
        {"space", SDLK_SPACE, KMOD_NONE, false, KeyStroke{GameKey::Space, KeyNoModifier}},
        {"f1", SDLK_F1, KMOD_NONE, false, KeyStroke{GameKey::F1, KeyNoModifier}},
        {"f2", SDLK_F2, KMOD_NONE, false, KeyStroke{GameKey::F2, KeyNoModifier}},
        {"shift f3", SDLK_F3, KMOD_LSHIFT, false, KeyStroke{GameKey::F3, KeyShift}},
        {"held f3 does not", SDLK_F3, KMOD_NONE, true, std::nullopt},
        {"escape", SDLK_ESCAPE, KMOD_NONE, false, KeyStroke{GameKey::Escape, KeyNoModifier}},
        {"tab", SDLK_TAB, KMOD_NONE, false, KeyStroke{GameKey::Tab, KeyNoModifier}},
        {"page down", SDLK_PAGEDOWN, KMOD_NONE, false, KeyStroke{GameKey::PageDown, KeyNoModifier}},
        {"digit 2", SDLK_2, KMOD_NONE, false, KeyStroke{GameKey::Digit2, KeyNoModifier}},
        {"h with caps and num lock", SDLK_h, KMOD_CAPS | KMOD_NUM, false, KeyStroke{GameKey::H, KeyNoModifier}},
        {"alt q", SDLK_q, KMOD_LALT, false, KeyStroke{GameKey::Q, KeyAlt}},
        {"logo n", SDLK_n, KMOD_LGUI, false, KeyStroke{GameKey::N, KeyAlt}},
        {"held left repeats", SDLK_LEFT, KMOD_NONE, true, KeyStroke{GameKey::Left, KeyNoModifier}},
        {"held page up repeats", SDLK_PAGEUP, KMOD_NONE, true, KeyStroke{GameKey::PageUp, KeyNoModifier}},
        {"ctrl home", SDLK_HOME, KMOD_LCTRL, false, KeyStroke{GameKey::Home, KeyCtrl}},
        {"ctrl end", SDLK_END, KMOD_RCTRL, false, KeyStroke{GameKey::End, KeyCtrl}},
        {"held ctrl left repeats", SDLK_LEFT, KMOD_LCTRL, true, KeyStroke{GameKey::Left, KeyCtrl}},
        {"held ctrl end does not", SDLK_END, KMOD_LCTRL, true, std::nullopt},
        {"held ctrl z does not", SDLK_z, KMOD_LCTRL, true, std::nullopt},
        {"held return does not", SDLK_RETURN, KMOD_NONE, true, std::nullopt},
        {"a key we do not use", SDLK_a, KMOD_NONE, false, std::nullopt},
        {"a modifier alone", SDLK_LCTRL, KMOD_LCTRL, false, std::nullopt},
    };
    // A stroke without modifiers is still a value and never equals nullopt.
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sym, c.mod, c.repeat), c.want) << c.name;
}

}  // namespace

}  // namespace tumik
