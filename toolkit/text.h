// Fixed-width, blank-padded texts: the form in which every field is held.
// What takes a `std::string&` changes it in place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/keyboard.h"

namespace toolkit {

inline constexpr int FILE_STEM_WIDTH = 8;

/// The length as a number of columns.
constexpr int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

/// Without leading and trailing blanks.
std::string trimmed(std::string_view text);
/// Padded with blanks, or cut, to `width`.
std::string padded(std::string_view text, int width);

void strip_leading_blanks(std::string& text);
void strip_trailing_blanks(std::string& text);

void replace_char(std::string& text, char old_character, char new_character);
/// Every character becomes `character`.
void overwrite_chars(std::string& text, char character);
/// Underscores and slashes become blanks.
void separators_to_blanks(std::string& text);

/// These three change ASCII letters only.
void string_to_lower(std::string& text);
void string_to_upper(std::string& text);
Key upper_ascii(Key pressed);

/// `count` copies of the character, in `buffer` or as the result.
void make_filled_string(std::string& buffer, char character, int count);
std::string filled_line(char character, int count);

/// Pads or cuts to `length`, and tells whether characters were added.
bool pad_string(std::string& text, char filler, int length);
/// Cuts a file name at its first dot and pads the stem to eight characters.
void pad_file_stem(std::string& name);

/// NUL is in no set.
bool char_in_set(char character, std::string_view set);
/// `text` in lines of at most `width` columns, broken at a blank, and within a word longer than a line.
/// The blanks where it is broken go; all others stay. Never no line.
std::vector<std::string> word_lines(std::string_view text, std::size_t width);

/// Whether the text is empty or all blanks.
bool only_spaces(std::string_view text);
/// Whether a blank stands before a character that is none.
bool has_inner_blank(std::string_view text);

/// Closes the gap and adds a blank at the end. Tells whether the text has such a character.
bool delete_char_at(std::string& text, int index);
/// Moves all blanks to the end.
void squeeze_blanks(std::string& text);

/// The length of what stands before the first E or e.
int mantissa_length(std::string_view text);
bool has_decimal_point(std::string_view text);
/// A text that begins with a blank then begins "0."; in any other the first blank within `width`
/// becomes the point.
void insert_decimal_point(std::string& text, int width);

/// The decimal number with which the text begins, after any blanks; 0 if there is none. One that is too
/// large gives the largest value of its sign.
int integer_value(std::string_view text);
double real_value(std::string_view text);

}  // namespace toolkit
