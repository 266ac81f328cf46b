// The characters of code page 437 that screens are decorated with.
#pragma once

namespace toolkit {

namespace glyph {

inline constexpr char POINTER = '\x10';  // ►
inline constexpr char SHADE = '\xB1';    // ▒
inline constexpr char BLOCK = '\xDB';    // █

}  // namespace glyph

/// The pieces of one kind of line. A tee is named after the side of a frame that it stands in.
struct LineGlyphs {
    char top_left, top_tee, top_right;
    char left_tee, crossing, right_tee;
    char bottom_left, bottom_tee, bottom_right;
    char horizontal, vertical;
};

inline constexpr LineGlyphs SINGLE_LINE{
    '\xDA', '\xC2', '\xBF',  // ┌ ┬ ┐
    '\xC3', '\xC5', '\xB4',  // ├ ┼ ┤
    '\xC0', '\xC1', '\xD9',  // └ ┴ ┘
    '\xC4', '\xB3',          // ─ │
};

inline constexpr LineGlyphs DOUBLE_LINE{
    '\xC9', '\xCB', '\xBB',  // ╔ ╦ ╗
    '\xCC', '\xCE', '\xB9',  // ╠ ╬ ╣
    '\xC8', '\xCA', '\xBC',  // ╚ ╩ ╝
    '\xCD', '\xBA',          // ═ ║
};

}  // namespace toolkit
