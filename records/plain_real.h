#pragma once

#include <string_view>

namespace records {

/// The quick way to read what nearly every real field holds: blanks, digits with a point, and perhaps an
/// exponent such as E-05. It gives the nearest 32-bit real, just as the general conversion does, or else
/// false, and leaves the field to that.
bool read_plain_real(std::string_view field, float& value);

}  // namespace records
