/*
 * Helpers that pad, split, read and write the short texts and numbers of the dataset files.
 * Reading is strict: a word counts as a number only as a whole, and anything else gives an empty
 * optional instead of an exception. The splitting functions return views, so the text given to
 * them must outlive the result.
 */
#include "datasets/model/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "platform/ascii.h"

namespace datasets {
namespace {

constexpr int EXPONENT_FORM_DECIMALS = 3;

std::string filling(std::string_view text, std::size_t width) {
    // The subtraction is unsigned, so the min keeps a text longer than `width` from wrapping round
    // to a huge count; it gets no blanks.
    std::string blanks(width - std::min(width, text.size()), ' ');
    return blanks;
}

template <typename Number>
std::optional<Number> parse(std::string_view word) {
    // from_chars takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // refused.
    if (word.starts_with('+') && !word.starts_with("+-")) {
        word.remove_prefix(1);
    }
    Number number{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

bool is_storable(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return platform::is_control(c) || c == BLANK_MARK; });
}

std::string left_justified(std::string_view text, std::size_t width) {
    return std::string(text) + filling(text, width);
}

std::string right_justified(std::string_view text, std::size_t width) {
    return filling(text, width).append(text);
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find('\n')));
        // The last line may have no newline to remove, hence the min. "a\nb\n" gives two lines,
        // with no empty third.
        text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    auto begin = std::ranges::find_if_not(text, is_white_space);
    while (begin != text.end()) {
        const auto end = std::find_if(begin, text.end(), is_white_space);
        words.emplace_back(begin, end - begin);
        begin = std::find_if_not(end, text.end(), is_white_space);
    }
    return words;
}

std::optional<int> parse_integer(std::string_view word) {
    return parse<int>(word);
}

std::optional<double> parse_real(std::string_view word) {
    const std::optional<double> number = parse<double>(word);
    // NaN fails the comparison too, so neither it nor an infinity gets through.
    return number && std::abs(*number) <= LARGEST_REAL ? number : std::nullopt;
}

std::string with_decimal_point(std::string_view figure) {
    std::string text(figure);
    if (!text.empty() && text.find('.') == std::string::npos) {
        text.insert(std::min(text.find_first_of("EeDd"), text.size()), ".");
    }
    return text;
}

std::string exponent_form(double value) {
    std::ostringstream text;
    text << std::scientific << std::setprecision(EXPONENT_FORM_DECIMALS) << value;
    return text.str();
}

}  // namespace datasets
