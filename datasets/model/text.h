// Texts and numbers as the dataset manager's files hold them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datasets {

/// The largest real that an entry field or a file may hold; rounded for a file it still fits a float.
inline constexpr double LARGEST_REAL = 3.4e38;

constexpr bool is_white_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// `text` filled up to `width` with blanks. A longer text stays whole.
std::string left_justified(std::string_view text, std::size_t width);
std::string right_justified(std::string_view text, std::size_t width);

/// The results of these two point into `text`.
std::vector<std::string_view> split_lines(std::string_view text);
std::vector<std::string_view> split_words(std::string_view text);

/// The number that is the whole of `word`; none when it is no number or out of range.
std::optional<int> parse_integer(std::string_view word);
std::optional<double> parse_real(std::string_view word);

/// 12 becomes 12. and 7E-3 becomes 7.E-3; an empty text stays empty. Without a point, the batch programs
/// would take the last three digits for decimals.
std::string with_decimal_point(std::string_view figure);

/// Such as 1.000e-05: nine characters, and one more for a minus sign.
std::string exponent_form(double value);

}  // namespace datasets
