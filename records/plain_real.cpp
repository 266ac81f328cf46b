#include "records/plain_real.h"

#include <array>
#include <cstdint>
#include <limits>

#include "platform/ascii.h"

namespace records {
namespace {

/// No field this short has more digits than a double holds exactly.
constexpr std::size_t MAX_WIDTH = 16;
constexpr std::size_t EXPONENT_WIDTH = sizeof("E-05") - 1;
constexpr int MAX_POWER = 60;

constexpr auto POWERS_OF_TEN = [] {
    std::array<double, MAX_POWER + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = 10 * powers[i - 1];
    }
    return powers;
}();

/// Well above the relative error of those powers and of one operation with them.
constexpr double UNCERTAINTY = 1.0E-13;

/// Takes the digits at the front of `text` onto the end of `number`, and gives how many there were.
int take_digits(std::string_view& text, std::int64_t& number) {
    int count = 0;
    for (; !text.empty() && platform::is_digit(text.front()); text.remove_prefix(1), ++count) {
        number = 10 * number + (text.front() - '0');
    }
    return count;
}

bool is_exponent(std::string_view text) {
    return text.size() == EXPONENT_WIDTH && platform::to_upper(text[0]) == 'E' &&
           (text[1] == '+' || text[1] == '-') && platform::is_digit(text[2]) && platform::is_digit(text[3]);
}

/// Fails when the product lies so near the middle between two 32-bit reals that it could round either way.
bool round_to_float(std::int64_t digits, int power, float& value) {
    if (power < -MAX_POWER || power > MAX_POWER) {
        return false;
    }
    const double product = power < 0 ? digits / POWERS_OF_TEN[-power] : digits * POWERS_OF_TEN[power];
    const double least = product * (1 - UNCERTAINTY);
    const double most = product * (1 + UNCERTAINTY);
    if (most > std::numeric_limits<float>::max() || static_cast<float>(least) != static_cast<float>(most)) {
        return false;
    }
    value = static_cast<float>(product);
    return true;
}

}  // namespace

bool read_plain_real(std::string_view field, float& value) {
    if (field.size() > MAX_WIDTH) {
        return false;
    }
    while (field.starts_with(' ')) {
        field.remove_prefix(1);
    }
    std::int64_t digits = 0;
    const int before_point = take_digits(field, digits);
    if (!field.starts_with('.')) {
        return false;
    }
    field.remove_prefix(1);
    const int decimals = take_digits(field, digits);

    int exponent = 0;
    if (is_exponent(field)) {
        exponent = (field[1] == '-' ? -1 : 1) * (10 * (field[2] - '0') + (field[3] - '0'));
    } else if (!field.empty()) {
        return false;
    }
    return before_point + decimals > 0 && round_to_float(digits, exponent - decimals, value);
}

}  // namespace records
