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

/// A byte that a terminal or a printer acts on: a control of ASCII, or DEL. The bytes 80h to 9Fh are letters
/// of code page 437 (82h is e with an acute accent), which the screens show and DOS wrote into every kind of
/// text file.
constexpr bool is_control(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

constexpr std::string_view without_trailing_blanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string to_upper(std::string_view text);

bool equal_ignoring_case(std::string_view a, std::string_view b);

/// `text` made safe for a terminal: every byte that is not printable ASCII is spelled \xNN.
std::string printable(std::string_view text);

}  // namespace platform
