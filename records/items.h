// The items that reads and writes transfer: integers, reals, texts and, on input, logicals.
// An array, vector or span in an item list stands for its elements, and may hold further arrays.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "records/text.h"

namespace records {

/// A 32-bit real widens to a double exactly, so both are written alike.
using OutputItem = std::variant<std::int64_t, double, std::string_view>;

/// Where a value that is read goes.
using InputItem = std::variant<std::int16_t*, std::int32_t*, float*, double*, bool*, std::span<char>>;

template <typename Value, typename Action>
void for_each_output_item(const Value& value, const Action& action) {
    static_assert(!std::same_as<Value, bool>, "logicals are only read");
    if constexpr (std::same_as<Value, char>) {
        action(OutputItem(std::string_view(&value, 1)));
    } else if constexpr (std::integral<Value>) {
        action(OutputItem(static_cast<std::int64_t>(value)));
    } else if constexpr (std::floating_point<Value>) {
        action(OutputItem(static_cast<double>(value)));
    } else if constexpr (std::convertible_to<const Value&, std::string_view>) {
        action(OutputItem(static_cast<std::string_view>(value)));
    } else {
        for (const auto& element : value) {
            for_each_output_item(element, action);
        }
    }
}

template <typename Target, typename Action>
void for_each_input_item(Target& target, const Action& action) {
    if constexpr (std::same_as<Target, char>) {
        action(InputItem(std::span(&target, 1)));
    } else if constexpr (std::is_arithmetic_v<Target>) {
        action(InputItem(&target));
    } else if constexpr (requires { target.characters(); }) {
        action(InputItem(target.characters()));
    } else {
        for (auto& element : target) {
            for_each_input_item(element, action);
        }
    }
}

}  // namespace records
