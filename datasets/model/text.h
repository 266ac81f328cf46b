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

/// Stands for a blank in the words of a dataset file, so a text that holds one of its own cannot be kept.
inline constexpr char BLANK_MARK = '~';

constexpr bool is_white_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Whether a dataset file can hold the text and give it back unchanged: it holds no control character,
/// which the file's reader refuses, and no BLANK_MARK, which would come back as a blank.
bool is_storable(std::string_view text);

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
