/*
 * Edits and measures blank-padded texts in memory, and reads numbers from them. Lengths are
 * handled as int, so pad_string and filled_line raise a negative one to 0 before it reaches the
 * unsigned sizes of std::string. Several functions pass the result of a search straight on as a
 * length, where npos stands for the rest of the text. delete_char_at, squeeze_blanks and
 * insert_decimal_point leave the length of a field unchanged.
 */
#include "toolkit/text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/ascii.h"

namespace toolkit {

std::string trimmed(std::string_view text) {
    std::string result(platform::without_trailing_blanks(text));
    strip_leading_blanks(result);
    return result;
}

std::string padded(std::string_view text, int width) {
    std::string result(text);
    pad_string(result, ' ', width);
    return result;
}

void strip_leading_blanks(std::string& text) {
    // In a text of nothing but blanks the search gives npos, and erase then removes it all.
    text.erase(0, text.find_first_not_of(' '));
}

void strip_trailing_blanks(std::string& text) {
    text.resize(platform::without_trailing_blanks(text).size());
}

void replace_char(std::string& text, char old_character, char new_character) {
    std::ranges::replace(text, old_character, new_character);
}

void overwrite_chars(std::string& text, char character) {
    std::ranges::fill(text, character);
}

void separators_to_blanks(std::string& text) {
    replace_char(text, '_', ' ');
    replace_char(text, '/', ' ');
}

void string_to_lower(std::string& text) {
    for (char& character : text) {
        if (platform::is_letter(character)) {
            // to_upper brings both cases to the capital, so one shift serves: 'Q' - 'A' + 'a' is
            // 'q'.
            character = static_cast<char>(platform::to_upper(character) - 'A' + 'a');
        }
    }
}

void string_to_upper(std::string& text) {
    text = platform::to_upper(text);
}

Key upper_ascii(Key pressed) {
    return is_ascii_key(pressed) ? static_cast<Key>(platform::to_upper(static_cast<char>(pressed))) : pressed;
}

void make_filled_string(std::string& buffer, char character, int count) {
    buffer = filled_line(character, count);
}

std::string filled_line(char character, int count) {
    return std::string(std::max(count, 0), character);
}

bool pad_string(std::string& text, char filler, int length) {
    // Must be asked before resize changes the length.
    const bool is_short = length_of(text) < length;
    text.resize(std::max(length, 0), filler);
    return is_short;
}

void pad_file_stem(std::string& name) {
    // "AB.DAT" becomes "AB" and six blanks. A name without a dot is taken whole, then cut if it is
    // longer than eight.
    name = padded(name.substr(0, name.find('.')), FILE_STEM_WIDTH);
}

bool char_in_set(char character, std::string_view set) {
    return character != '\0' && set.find(character) != std::string_view::npos;
}

bool only_spaces(std::string_view text) {
    return platform::without_trailing_blanks(text).empty();
}

bool has_inner_blank(std::string_view text) {
    // Padding does not count: "AB  " has no inner blank, " AB" has one.
    return char_in_set(' ', platform::without_trailing_blanks(text));
}

bool delete_char_at(std::string& text, int index) {
    if (index < 0 || index >= length_of(text)) {
        return false;
    }
    text.erase(index, 1).push_back(' ');
    return true;
}

void squeeze_blanks(std::string& text) {
    // remove closes up the other characters in their order but leaves old ones behind the new end,
    // so blanks are written over those: "A B C" becomes "ABC  ".
    std::fill(std::remove(text.begin(), text.end(), ' '), text.end(), ' ');
}

int mantissa_length(std::string_view text) {
    return length_of(text.substr(0, text.find_first_of("Ee")));
}

bool has_decimal_point(std::string_view text) {
    return char_in_set('.', text);
}

void insert_decimal_point(std::string& text, int width) {
    const std::size_t blank = std::string_view(text).substr(0, width).find(' ');
    // "12  " becomes "12. " and "    " becomes "0.  ". copy writes no more than the text holds, so
    // a single blank becomes just "0".
    if (blank == 0) {
        std::string_view("0.").copy(text.data(), text.size());
    } else if (blank != std::string_view::npos) {
        text[blank] = '.';
    }
}

int integer_value(std::string_view text) {
    constexpr int DECIMAL = 10;
    using Limits = std::numeric_limits<int>;
    // The copy supplies the ending NUL that a view may lack. strtoll stops at the limits of long
    // long, so clamp gets the right sign for even longer numbers.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, DECIMAL);
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

double real_value(std::string_view text) {
    // Cut before any other letter, or strtod would read "inf", "nan" and hexadecimal numbers too.
    const std::string decimal(text.substr(0, text.find_first_not_of(" +-.0123456789Ee")));
    return std::strtod(decimal.c_str(), nullptr);
}

// With width 5, "AB CD EF" breaks at position 5 and gives "AB CD" and "EF"; that blank may stand
// just past the line, since it is not kept. The width must be at least 1, or start would not move
// on.
std::vector<std::string> word_lines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        std::size_t end = text.size();
        if (end - start > width) {
            // At the last blank that leaves the line its room, or within a word longer than a line.
            const std::size_t blank = text.rfind(' ', start + width);
            end = blank != std::string_view::npos && blank > start ? blank : start + width;
        }
        lines.emplace_back(text.substr(start, end - start));
        // rfind finds the last of several blanks, so those before it are still on the line.
        strip_trailing_blanks(lines.back());
        start = text.find_first_not_of(' ', end);
    }
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

}  // namespace toolkit
