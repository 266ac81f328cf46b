#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "formats/bad_input.h"

namespace transport {

/// Checks the values that one file gives for one thing, and throws formats::BadInput for a bad one.
class ValueCheck {
public:
    /// `qualifier` follows each item's name in the message: " of source 2", or a subscript.
    explicit ValueCheck(std::string_view file, std::string qualifier = "")
        : file_(file), qualifier_(std::move(qualifier)) {}

    void not_negative(std::string_view item, double value) const {
        require(value >= 0, item, value, "not be negative");
    }

    void positive(std::string_view item, double value) const {
        require(value > 0, item, value, "be above 0");
    }

    /// `rule` completes "but must ...".
    void require(bool is_good, std::string_view item, double value, std::string_view rule) const {
        if (!is_good) {
            throw formats::BadInput(file_, std::string(item) + qualifier_, value, rule);
        }
    }

private:
    std::string_view file_;
    std::string qualifier_;
};

}  // namespace transport
