// Reading keys, telling their kinds apart, and the chirp that refuses one.
#pragma once

#include "platform/keys.h"

namespace toolkit {

using platform::Key;
namespace key = platform::key;

/// The last key that `get_key` read. An editor whose field fills up leaves Enter here.
inline Key last_key = 0;

/// What becomes of keys that were typed before a box appeared.
enum class WaitingKeys { discard, keep };

Key get_key();

/// Discards the keys that are waiting; `last_key` stays.
void flush_keyboard();

void beep();

constexpr bool is_arrow_key(Key pressed) {
    return pressed == key::UP || pressed == key::DOWN || pressed == key::LEFT || pressed == key::RIGHT;
}

constexpr bool is_function_key(Key pressed) {
    return pressed >= key::F1 && pressed <= key::F10;
}

/// Esc, F1 to F10, PgUp and PgDn: they end a form, so that the application can act on them.
constexpr bool is_screen_key(Key pressed) {
    return pressed == key::ESC || is_function_key(pressed) || pressed == key::PAGE_UP ||
           pressed == key::PAGE_DOWN;
}

/// Enter, the arrows and the screen keys: they lead out of a field.
constexpr bool is_navigation_key(Key pressed) {
    return pressed == key::ENTER || is_arrow_key(pressed) || is_screen_key(pressed);
}

/// Whether the key gives a character below 128.
constexpr bool is_ascii_key(Key pressed) {
    return pressed <= '\x7f';
}

}  // namespace toolkit
