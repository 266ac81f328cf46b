// The editors with which the user types into one field.
//
// Each pads `text` with blanks to the field's width and changes it in place, and gives the key that
// ended the edit. That key is in `last_key` too, but filling the last column leaves Enter there.
// The caller has drawn the field; an editor draws it again after each key.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/keyboard.h"

namespace toolkit {

/// What a text field of a form accepts: printable ASCII but for _ ` and ~.
inline constexpr std::string_view TEXT_CHARACTERS =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^abcdefghijklmnopqrstuvwxyz{|}";

inline constexpr int DATE_WIDTH = 8;

enum class Sign { refused, allowed };

Key read_field(int row, int column, int width, std::string_view valid_characters, std::string& text);

/// Letters and digits, which close up to the left at the end.
Key read_alphanumeric(int row, int column, int width, std::string& text);

/// These two do not end, not even on Esc, until the text has the syntax of a number.
Key read_integer(int row, int column, std::string& text, int width, Sign sign);
/// Leaves a text with a decimal point; a blank one becomes "0.".
Key read_real(int row, int column, std::string& text, int width);

/// Digits around the dashes that the text holds.
Key read_dash(int row, int column, std::string& text, int width);

/// Eight digits and slashes, which are not validated.
Key read_date(int row, int column, std::string& text);

}  // namespace toolkit
