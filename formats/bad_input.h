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
    /// `finding` says all: "NR_ORG_WTS is missing, but must be given".
    BadInput(std::string_view file, std::string_view finding);

    /// The file, and where in it: "DEFAULT.DAT, group ORGAN".
    const std::string& place() const { return place_; }
    /// What is wrong there: "NSRC is 7, but must be 1 to 6".
    const std::string& finding() const { return finding_; }

private:
    std::string place_;
    std::string finding_;
};

/// With no more digits than a 32-bit real is good for, so that it reads as it was typed.
std::string number_text(double value);

/// Throws BadInput unless `value` is `least` to `most`.
void require_within(std::string_view file, std::string_view item, int value, int least, int most);

/// Throws BadInput, naming the record and the column, when a text that was read at `place` from
/// `first_column` on holds a byte that a terminal or a printer acts on: one of the controls of ASCII, or DEL.
/// Copied into a report, it would act when the report is shown or printed. The letters of code page 437,
/// 80h to 9Fh among them, are welcome. A text longer than a line is quoted only around the byte.
void require_no_control_byte(const records::Place& place, std::size_t first_column, std::string_view item,
                             std::string_view text);

}  // namespace formats
