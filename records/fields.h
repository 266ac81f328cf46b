// The conversion of one field, between its characters and its value.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/ascii.h"
#include "records/items.h"

namespace records {

/// A field that cannot be converted. Whoever knows the file and the columns turns it into a Failure.
class FieldError : public std::runtime_error {
public:
    /// The field's bytes are spelled out where they are not printable: a NUL would end the text.
    explicit FieldError(std::string_view text) : std::runtime_error(platform::printable(text)) {}
};

// Output fills the whole of `field`: right-justified, or with asterisks when the value does not fit.
// A real is rounded once, from its exact value, halves away from zero; what rounds to zero has no sign.
// NaN and infinity are a FieldError. `scale` is 0 or 1.

void write_integer(std::span<char> field, std::int64_t value);
void write_fixed(std::span<char> field, double value, int decimals, int scale = 0);
void write_exponent(std::span<char> field, double value, int decimals, int scale = 0);
void write_text(std::span<char> field, std::string_view text);

/// Converts `field` as the item's type demands. A real without a point has `decimals` implied decimals.
void read_item(std::string_view field, const InputItem& item, int decimals = 0);

}  // namespace records
