/*
 * Upper-cases, compares and escapes texts one byte at a time, so that no locale plays a part.
 */
#include "platform/ascii.h"

#include <algorithm>

namespace platform {

std::string to_upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = to_upper(c);
    }
    return upper;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return to_upper(x) == to_upper(y); });
}

std::string printable(std::string_view text) {
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string safe;
    for (const char c : text) {
        // Where char is signed, a byte from 80h up would be negative and index outside HEX_DIGITS.
        // 82h is 130, which gives 8 and 2, hence \x82.
        const auto code = static_cast<unsigned char>(c);
        if (is_control(c) || code > '~') {
            safe += {'\\', 'x', HEX_DIGITS[code / 16], HEX_DIGITS[code % 16]};
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace platform
