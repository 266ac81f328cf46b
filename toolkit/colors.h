// The sixteen colours of the text screen, and the user's colour scheme.
#pragma once

#include "platform/screen.h"

namespace toolkit {

using platform::Attribute;

enum class Color {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

inline constexpr int COLOR_COUNT = 16;

constexpr Attribute attribute_of(Color foreground, Color background) {
    return static_cast<Attribute>(static_cast<int>(foreground) + COLOR_COUNT * static_cast<int>(background));
}

struct ColorScheme {
    Color screen_background = Color::blue;
    Color menu_background = Color::magenta;       ///< of menus and most boxes
    Color field_foreground = Color::light_green;  ///< of edited text, always on black

    bool operator==(const ColorScheme&) const = default;
};

/// A change shows in whatever is drawn afterwards.
inline ColorScheme scheme;

inline void reset_colors() {
    scheme = {};
}

}  // namespace toolkit
