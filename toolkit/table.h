// How the toolkit is handed a table of lines, items or texts.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>

namespace toolkit {

/// A view of rows, for parameters: it takes an array, a vector, or rows in braces at the call.
/// It owns nothing, so that a box can be shown when memory has run out. Keep none in a variable.
template <typename Row>
class Table : public std::span<const Row> {
public:
    constexpr Table(std::initializer_list<Row> rows) : std::span<const Row>(rows.begin(), rows.size()) {}

    template <typename Rows>
    requires std::convertible_to<const Rows&, std::span<const Row>>
    constexpr Table(const Rows& rows) : std::span<const Row>(rows) {}

    constexpr int count() const { return static_cast<int>(this->size()); }
};

}  // namespace toolkit
