/*
 * Checks typed text against the syntax of integers and of real numbers. Integers take a single
 * scan; for reals, `real_syntax_state` feeds the characters one by one to `next_state`, where
 * `error` is final. That state also admits unfinished numbers, so `is_real_text` adds the tests
 * for completeness.
 */
#include "toolkit/number_syntax.h"

#include <algorithm>

#include "platform/ascii.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

bool is_sign(char character) {
    return char_in_set(character, "+-");
}

RealSyntax next_state(RealSyntax state, char character) {
    const bool is_digit = platform::is_digit(character);
    switch (state) {
        case RealSyntax::start:
            if (is_sign(character)) {
                return RealSyntax::integer_part;
            }
            // Without a sign, the first character is judged as part of the integer, so ".5" goes
            // straight from `start` to `fraction_part`.
            [[fallthrough]];
        case RealSyntax::integer_part:
            if (is_digit) {
                return RealSyntax::integer_part;
            }
            return character == '.' ? RealSyntax::fraction_part : RealSyntax::error;
        case RealSyntax::fraction_part:
            if (is_digit) {
                return RealSyntax::fraction_part;
            }
            return char_in_set(character, "Ee") ? RealSyntax::exponent_mark : RealSyntax::error;
        case RealSyntax::exponent_mark:
            // A sign moves on to the digits as well, which rules out a second sign but lets
            // "1.5E+" pass without any digit.
            return is_digit || is_sign(character) ? RealSyntax::exponent_digits : RealSyntax::error;
        case RealSyntax::exponent_digits: return is_digit ? RealSyntax::exponent_digits : RealSyntax::error;
        case RealSyntax::error: break;
    }
    return RealSyntax::error;
}

}  // namespace

bool is_integer_text(std::string_view text) {
    text = platform::without_trailing_blanks(text);
    if (!text.empty() && is_sign(text.front())) {
        text.remove_prefix(1);
    }
    // Also true for the empty text that a lone sign leaves. Leading blanks fail, as they are no
    // digits.
    return std::ranges::all_of(text, platform::is_digit);
}

RealSyntax real_syntax_state(std::string_view text) {
    RealSyntax state = RealSyntax::start;
    for (const char character : text) {
        if (character != ' ') {
            state = next_state(state, character);
        }
    }
    return state;
}

bool is_real_text(std::string_view text) {
    text = platform::without_trailing_blanks(text);
    // The search for a mantissa digit must come first: it fails for an empty text, on which
    // `back()` would be undefined, and for a lone ".". The last character then rules out "1.5E"
    // and "1.5E+", which the state alone would accept.
    return std::ranges::any_of(text.substr(0, mantissa_length(text)), platform::is_digit) &&
           !char_in_set(text.back(), "Ee+-") && real_syntax_state(text) != RealSyntax::error;
}

}  // namespace toolkit
