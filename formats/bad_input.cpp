#include "formats/bad_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "platform/ascii.h"

namespace formats {
namespace {

std::string fault_text(std::string_view item, std::string_view value, std::string_view rule) {
    std::string text(item);
    return platform::printable(text.append(" is ").append(value).append(", but must ").append(rule));
}

}  // namespace

std::string number_text(double value) {
    constexpr int DIGITS = 7;
    std::array<char, sizeof("-1.234567e+308")> text{};
    return {
        text.data(),
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, DIGITS).ptr};
}

BadInput::BadInput(std::string_view file, std::string_view fault)
    : std::runtime_error("bad input in " + platform::printable(file) + ": " + std::string(fault)),
      where_(platform::printable(file)),
      fault_(fault) {}

BadInput::BadInput(std::string_view file, std::string_view item, double value, std::string_view rule)
    : BadInput(file, fault_text(item, number_text(value), rule)) {}

BadInput::BadInput(std::string_view file, std::string_view item, std::string_view value,
                   std::string_view rule)
    : BadInput(file, fault_text(item, "\"" + std::string(value) + "\"", rule)) {}

void require_within(std::string_view file, std::string_view item, int value, int least, int most) {
    if (value < least || value > most) {
        throw BadInput(file, item, value, "be " + std::to_string(least) + " to " + std::to_string(most));
    }
}

void require_no_control_byte(const records::Place& place, std::size_t first_column, std::string_view item,
                             std::string_view text) {
    const auto control = std::ranges::find_if(text, platform::is_control_byte);
    if (control != text.end()) {
        const auto column = first_column + static_cast<std::size_t>(control - text.begin());
        const records::Place at = {.file = place.file, .record = place.record, .first_column = column};
        throw BadInput(at.text(), item, platform::without_trailing_blanks(text), "hold no control character");
    }
}

}  // namespace formats
