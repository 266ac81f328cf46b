#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "platform/ascii.h"
#include "records/fields.h"
#include "records/plain_real.h"

namespace records {
namespace {

/// Goes through a numeric field. Blanks before and after the number mean nothing, but one inside it is
/// refused: a byte lost to a blank would join the digits around it ("4.8 66E-04"), and in an exponent
/// turn its sign into a plus ("2.000E 02"). No writer of these files puts a blank there.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view field) : field_(field) {
        const std::size_t first = field.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            next_ = end_ = field.size();
            return;
        }
        next_ = first;
        end_ = field.find_last_not_of(' ') + 1;
        if (field.substr(next_, end_ - next_).find(' ') != std::string_view::npos) {
            refuse("has a blank inside the number");
        }
    }

    bool at_end() const { return next_ == end_; }

    bool accept(char wanted) {
        const bool found = !at_end() && platform::to_upper(field_[next_]) == wanted;
        if (found) {
            take();
        }
        return found;
    }

    /// -1 after a minus sign, else 1.
    int take_sign() { return !accept('+') && accept('-') ? -1 : 1; }

    /// Appends the digits that follow to `digits`, and gives their number.
    int take_digits(std::string& digits) {
        int count = 0;
        for (; at_digit(); ++count) {
            digits += take();
        }
        return count;
    }

    /// The rest of the field as a signed integer. One beyond 32 bits stays beyond them, but not by far.
    std::int64_t take_final_integer() {
        constexpr std::int64_t BEYOND_32_BITS = std::int64_t{1} << 32;
        const int sign = take_sign();
        std::int64_t size = 0;
        do {
            if (!at_digit()) {
                refuse("is not a number");
            }
            size = std::min(10 * size + (take() - '0'), BEYOND_32_BITS);
        } while (!at_end());
        return sign * size;
    }

    [[noreturn]] void refuse(std::string_view reason) const {
        throw FieldError("\"" + std::string(field_) + "\" " + std::string(reason));
    }

private:
    bool at_digit() const { return !at_end() && platform::is_digit(field_[next_]); }

    char take() { return field_[next_++]; }

    std::string_view field_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;  ///< after the last character that is not a blank
};

template <std::integral Integer>
void convert(std::string_view field, Integer* item, int /*decimals*/) {
    NumberScanner scanner(field);
    const std::int64_t value = scanner.at_end() ? 0 : scanner.take_final_integer();
    // Whole numbers stand at their right end, as every writer puts them. A blank after one shows that it
    // has moved: "       50 " is 500 that lost a digit, and the field after it holds 1000 and a blank.
    if (field.ends_with(' ') && field.find_first_not_of(' ') != std::string_view::npos) {
        scanner.refuse("does not end in the field's last column, as a whole number must");
    }
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) {
        scanner.refuse("is too large");
    }
    *item = static_cast<Integer>(value);
}

template <std::floating_point Real>
void convert(std::string_view field, Real* item, int decimals) {
    if constexpr (std::same_as<Real, float>) {
        if (read_plain_real(field, *item)) {
            return;
        }
    }
    NumberScanner scanner(field);
    if (scanner.at_end()) {
        *item = 0;
        return;
    }
    const int sign = scanner.take_sign();
    std::string number;
    scanner.take_digits(number);
    if (scanner.accept('.')) {
        decimals = scanner.take_digits(number);
    }
    if (number.empty()) {
        scanner.refuse("is not a number");
    }
    std::int64_t exponent = -decimals;
    if (scanner.accept('E') || scanner.accept('D') || !scanner.at_end()) {
        exponent += scanner.take_final_integer();
    }

    const auto leading_zeros =
        static_cast<std::int64_t>(std::min(number.find_first_not_of('0'), number.size()));
    const bool is_below_one = std::ssize(number) - leading_zeros + exponent <= 0;
    number.append(1, 'e').append(std::to_string(exponent));
    Real magnitude = 0;  // which is what a number too small for the item stays
    if (std::from_chars(number.data(), number.data() + number.size(), magnitude).ec != std::errc() &&
        !is_below_one) {
        scanner.refuse("is too large");
    }
    *item = sign * magnitude;
}

void convert(std::string_view field, bool* item, int /*decimals*/) {
    // The rest of the field may be any word, such as .TRUE., but a control byte in it is damage.
    if (std::ranges::any_of(field, platform::is_control)) {
        throw FieldError("\"" + std::string(field) + "\" holds a control character");
    }
    const std::string_view word = field.substr(field.starts_with('.') ? 1 : 0);
    const char letter = word.empty() ? ' ' : platform::to_upper(word.front());
    if (letter != 'T' && letter != 'F') {
        throw FieldError("\"" + std::string(field) + "\" is neither T nor F");
    }
    *item = letter == 'T';
}

void convert(std::string_view field, std::span<char> item, int /*decimals*/) {
    field.remove_prefix(field.size() - std::min(field.size(), item.size()));
    std::fill(std::ranges::copy(field, item.begin()).out, item.end(), ' ');
}

}  // namespace

void read_item(std::string_view field, const InputItem& item, int decimals) {
    std::visit([&](auto target) { convert(field, target, decimals); }, item);
}

}  // namespace records
