#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "records/failure.h"

namespace formats {

/// A value that could be read, but with which no assessment can be made. Its text is one line:
///
///     bad input in INPUT.DAT: NSRC is 7, but must be 1 to 6
class BadInput : public std::runtime_error {
public:
    /// `rule` completes "but must ...".
    BadInput(std::string_view file, std::string_view item, double value, std::string_view rule);
    BadInput(std::string_view file, std::string_view item, std::string_view value, std::string_view rule);

    /// For a message in a box, which gives each a line of its own: the file as it was given, with the record
    /// and columns where there are some, and "NSRC is 7, but must be 1 to 6".
    const std::string& where() const { return where_; }
    const std::string& fault() const { return fault_; }

private:
    BadInput(std::string_view file, std::string_view fault);

    std::string where_;
    std::string fault_;
};

/// With no more digits than a 32-bit real is good for, so that it reads as it was typed.
std::string number_text(double value);

/// Throws BadInput unless `value` is `least` to `most`.
void require_within(std::string_view file, std::string_view item, int value, int least, int most);

/// Throws BadInput, naming the record and the column, when a text that was read at `place` from
/// `first_column` on holds a byte that a terminal or a printer acts on: one of the controls of ASCII, DEL,
/// or one of the 8-bit controls 80h to 9Fh. Copied into a report, it would act when the report is shown or
/// printed.
void require_no_control_byte(const records::Place& place, std::size_t first_column, std::string_view item,
                             std::string_view text);

}  // namespace formats
