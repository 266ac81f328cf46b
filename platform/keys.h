// Key codes as the PC keyboard gave them: a character's code, or an extended key's scan code x 256.
#pragma once

#include <cstdint>

namespace platform {

using Key = std::uint16_t;

namespace key {

inline constexpr Key CTRL_BREAK = 3;
inline constexpr Key BACKSPACE = 8;
inline constexpr Key TAB = 9;
inline constexpr Key ENTER = 13;
inline constexpr Key ESC = 27;
inline constexpr Key SPACE = 32;
inline constexpr Key ALT_D = 0x2000;
inline constexpr Key F1 = 0x3B00;
inline constexpr Key F2 = 0x3C00;
inline constexpr Key F3 = 0x3D00;
inline constexpr Key F4 = 0x3E00;
inline constexpr Key F5 = 0x3F00;
inline constexpr Key F6 = 0x4000;
inline constexpr Key F7 = 0x4100;
inline constexpr Key F8 = 0x4200;
inline constexpr Key F9 = 0x4300;
inline constexpr Key F10 = 0x4400;
inline constexpr Key HOME = 0x4700;
inline constexpr Key UP = 0x4800;
inline constexpr Key PAGE_UP = 0x4900;
inline constexpr Key LEFT = 0x4B00;
inline constexpr Key RIGHT = 0x4D00;
inline constexpr Key END = 0x4F00;
inline constexpr Key DOWN = 0x5000;
inline constexpr Key PAGE_DOWN = 0x5100;
inline constexpr Key INSERT = 0x5200;
inline constexpr Key DELETE = 0x5300;
/// An unknown sequence or a character outside ASCII: an extended key that nothing accepts.
inline constexpr Key UNKNOWN = 0xFF00;

}  // namespace key
}  // namespace platform
