// Texts as DOS compared them: byte by byte, with case meaning something for ASCII letters only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool is_letter(char c) {
    return to_upper(c) >= 'A' && to_upper(c) <= 'Z';
}

constexpr bool is_control(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

/// A byte that must not reach a report raw: a control of ASCII, DEL, or one of 80h to 9Fh. Terminals and
/// printers act on 80h to 9Fh too, as the 8-bit controls, and the screens cannot type them, so a text that
/// holds one is damaged as surely as one with a bell.
constexpr bool is_control_byte(char c) {
    constexpr unsigned char FIRST_8_BIT_CONTROL = 0x80;
    constexpr unsigned char AFTER_8_BIT_CONTROLS = 0xA0;
    const auto code = static_cast<unsigned char>(c);
    return is_control(c) || (code >= FIRST_8_BIT_CONTROL && code < AFTER_8_BIT_CONTROLS);
}

constexpr std::string_view without_trailing_blanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string to_upper(std::string_view text);

bool equal_ignoring_case(std::string_view a, std::string_view b);

/// `text` made safe for a terminal: every byte that is not printable ASCII is spelled \xNN.
std::string printable(std::string_view text);

}  // namespace platform
