#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "records/fields.h"

namespace records {
namespace {

/// The most significant digits that the exact value of a double has.
constexpr int EXACT_DIGITS = 767;
/// Enough to see at once which way nearly every value rounds.
constexpr int USUAL_DIGITS = 15;

/// A magnitude as 0.digits x 10^point. Zero has no digits.
struct Decimal {
    std::string digits;
    int point = 0;

    /// The digit at `index`, with zeros on both sides of the digits.
    char digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void append_digits(std::string& text, int first, int count) const {
        for (int index = first; index < first + count; ++index) {
            text += digit(index);
        }
    }
};

template <int DIGITS>
Decimal to_decimal(double magnitude) {
    std::array<char, DIGITS + sizeof(".e+308")> buffer;
    char* const first = buffer.data();
    const char* const end =
        std::to_chars(first, first + buffer.size(), magnitude, std::chars_format::scientific, DIGITS - 1).ptr;
    const char* const exponent_sign = first + DIGITS + 2;
    int exponent = 0;
    std::from_chars(exponent_sign + (*exponent_sign == '+' ? 1 : 0), end, exponent);
    first[1] = first[0];  // over the point
    return {std::string(first + 1, DIGITS), exponent + 1};
}

/// Whether digits that were rounded already cannot tell how to round to the first `kept` of them.
bool looks_like_a_tie(const Decimal& decimal, int kept) {
    return kept >= std::ssize(decimal.digits) ||
           (decimal.digit(kept) == '5' &&
            decimal.digits.find_first_not_of('0', kept + 1) == std::string::npos);
}

void round_half_up(Decimal& decimal, int kept) {
    const bool up = decimal.digit(kept) >= '5';
    std::string& digits = decimal.digits;
    digits.resize(std::clamp<std::ptrdiff_t>(kept, 0, std::ssize(digits)));
    if (!up) {
        return;
    }
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
        digits = "1";
        ++decimal.point;
    } else {
        ++digits.back();
    }
}

/// The magnitude of `value`, rounded to the number of digits that `digits_kept` gives for its point.
template <typename DigitsKept>
Decimal rounded(double value, DigitsKept digits_kept) {
    if (!std::isfinite(value)) {
        throw FieldError(std::isnan(value) ? "the value is not a number" : "the value is infinite");
    }
    if (value == 0) {
        return {};
    }
    Decimal decimal = to_decimal<USUAL_DIGITS>(std::abs(value));
    if (looks_like_a_tie(decimal, digits_kept(decimal.point))) {
        decimal = to_decimal<EXACT_DIGITS>(std::abs(value));
    }
    round_half_up(decimal, digits_kept(decimal.point));
    return decimal.digits.empty() ? Decimal{} : decimal;
}

/// Puts `number` at the right of `field`, with a 0 before a leading point if there is room for one.
void justify(std::span<char> field, bool negative, std::string_view number) {
    const std::size_t needed = number.size() + (negative ? 1 : 0);
    if (needed > field.size()) {
        std::ranges::fill(field, '*');
        return;
    }
    write_text(field, number);
    auto before = field.rbegin() + std::ssize(number);
    if (number.starts_with('.') && needed < field.size()) {
        *before++ = '0';
    }
    if (negative) {
        *before = '-';
    }
}

/// Always four characters: the third digit of a large exponent takes the place of the E.
void append_exponent(std::string& text, int exponent) {
    const int size = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    const auto digit = [size](int place) { return static_cast<char>('0' + size / place % 10); };
    if (size < 100) {
        text += {'E', sign, digit(10), digit(1)};
    } else {
        text += {sign, digit(100), digit(10), digit(1)};
    }
}

}  // namespace

void write_integer(std::span<char> field, std::int64_t value) {
    justify(field, false, std::to_string(value));
}

void write_fixed(std::span<char> field, double value, int decimals, int scale) {
    const Decimal decimal = rounded(value, [&](int point) { return point + scale + decimals; });
    const bool is_zero = decimal.digits.empty();
    const int point = is_zero ? 0 : decimal.point + scale;
    std::string number;
    decimal.append_digits(number, 0, point);
    number += '.';
    decimal.append_digits(number, point, decimals);
    justify(field, value < 0 && !is_zero, number);
}

void write_exponent(std::span<char> field, double value, int decimals, int scale) {
    const Decimal decimal = rounded(value, [&](int /*point*/) { return scale + decimals; });
    const bool is_zero = decimal.digits.empty();
    std::string number;
    decimal.append_digits(number, 0, scale);
    number += '.';
    decimal.append_digits(number, scale, decimals);
    append_exponent(number, is_zero ? 0 : decimal.point - scale);
    justify(field, value < 0 && !is_zero, number);
}

void write_text(std::span<char> field, std::string_view text) {
    text = text.substr(0, field.size());
    std::ranges::copy(text, std::fill_n(field.begin(), field.size() - text.size(), ' '));
}

}  // namespace records
