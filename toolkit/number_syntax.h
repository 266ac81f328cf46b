// What may stand in an integer field and in a real-number field.
#pragma once

#include <string_view>

namespace toolkit {

/// An optional sign, then digits, then blanks. An empty text and a lone sign pass.
bool is_integer_text(std::string_view text);

/// How far a text has come on the way through a real number.
enum class RealSyntax { error = -1, start, integer_part, fraction_part, exponent_mark, exponent_digits };

/// Blanks are passed over. An exponent needs a decimal point before it.
RealSyntax real_syntax_state(std::string_view text);

/// Whether the text is a whole real number: digits in the mantissa, and in the exponent if it has one.
bool is_real_text(std::string_view text);

}  // namespace toolkit
