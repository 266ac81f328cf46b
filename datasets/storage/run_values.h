// Whether TRAVEX and TALMEK can make an assessment of what a dataset gives them, told in the words of the
// entry screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace datasets {

/// A value that no run can be made with, where the user sees it.
struct BadField {
    std::string_view screen;  ///< such as "SOURCE DATA"
    std::string field;        ///< such as "Height of source 2"
    std::string fault;        ///< such as "is -7.6, but must not be negative."
};

/// `input_text` is INPUT.DAT as it would be written. Throws records::Failure or formats::BadInput when the
/// programs could not even read it.
std::optional<BadField> first_bad_field(const std::string& input_text);

}  // namespace datasets
