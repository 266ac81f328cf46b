/*
 * Builds the one-line texts that tell a user which value was refused and why, and the checks that
 * throw them. The two constructors that take an item and a value word a finding and pass it on to
 * the last one, so every BadInput ends up with a printable text, place and finding. The checks
 * return silently for a good value.
 */
#include "formats/bad_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "platform/ascii.h"

namespace formats {
namespace {

std::string finding_of(std::string_view item, std::string_view value, std::string_view rule) {
    std::string text(item);
    return text.append(" is ").append(value).append(", but must ").append(rule);
}

/// A text as long as a line is quoted whole. In a longer one, such as a file whose lines end in CR alone,
/// what stands around the byte at `offset` is enough to find it by.
std::string around(std::string_view text, std::size_t offset) {
    // For a byte at offset 40 of a text of 100 bytes, first is 10 and end is 51, so 41 bytes are
    // quoted with dots on both sides.
    constexpr std::size_t WHOLE = 60, BEFORE = 30, AFTER = 10;
    if (text.size() <= WHOLE) {
        return std::string(text);
    }
    // The comparison keeps the unsigned subtraction from wrapping when the byte stands near the
    // start.
    const std::size_t first = offset > BEFORE ? offset - BEFORE : 0;
    const std::size_t end = std::min(text.size(), offset + 1 + AFTER);
    return (first > 0 ? "..." : "") + std::string(text.substr(first, end - first)) +
           (end < text.size() ? "..." : "");
}

}  // namespace

std::string number_text(double value) {
    constexpr int DIGITS = 7;
    // The longest result has a sign, seven digits, a point and a four-character exponent after the
    // e, 14 characters in all, so to_chars cannot run out of room.
    std::array<char, sizeof("-1.234567e+308")> text{};
    return {
        text.data(),
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, DIGITS).ptr};
}

BadInput::BadInput(std::string_view file, std::string_view item, double value, std::string_view rule)
    : BadInput(file, finding_of(item, number_text(value), rule)) {}

BadInput::BadInput(std::string_view file, std::string_view item, std::string_view value,
                   std::string_view rule)
    : BadInput(file, finding_of(item, "\"" + std::string(value) + "\"", rule)) {}

BadInput::BadInput(std::string_view file, std::string_view finding)
    : std::runtime_error(
          platform::printable("bad input in " + std::string(file) + ": " + std::string(finding))),
      place_(platform::printable(file)),
      finding_(platform::printable(finding)) {}

void require_within(std::string_view file, std::string_view item, int value, int least, int most) {
    if (value < least || value > most) {
        throw BadInput(file, item, value, "be " + std::to_string(least) + " to " + std::to_string(most));
    }
}

void require_no_control_byte(const records::Place& place, std::size_t first_column, std::string_view item,
                             std::string_view text) {
    const auto control = std::ranges::find_if(text, platform::is_control);
    if (control != text.end()) {
        // Only the first control byte is reported. With first_column 11 and the byte at offset 3,
        // the place names column 14.
        const auto offset = static_cast<std::size_t>(control - text.begin());
        const records::Place at = {
            .file = place.file, .record = place.record, .first_column = first_column + offset};
        throw BadInput(at.text(), item, around(platform::without_trailing_blanks(text), offset),
                       "hold no control character");
    }
}

}  // namespace formats
