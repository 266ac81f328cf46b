#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace formats {

/// A value that could be read, but with which no assessment can be made. Its text is one line:
///
///     bad input in INPUT.DAT: NSRC is 7, but must be 1 to 6
class BadInput : public std::runtime_error {
public:
    /// `rule` completes "but must ...".
    BadInput(std::string_view file, std::string_view item, double value, std::string_view rule);
    BadInput(std::string_view file, std::string_view item, std::string_view value, std::string_view rule);
};

/// With no more digits than a 32-bit real is good for, so that it reads as it was typed.
std::string number_text(double value);

/// Throws BadInput unless `value` is `least` to `most`.
void require_within(std::string_view file, std::string_view item, int value, int least, int most);

}  // namespace formats
