// Where a key leads in a list or a grid. Indices count from 0.
#pragma once

#include <functional>
#include <optional>

#include "toolkit/keyboard.h"

namespace toolkit {

constexpr int next_index_wrapped(int index, int count) {
    return index + 1 < count ? index + 1 : 0;
}

constexpr int previous_index_wrapped(int index, int count) {
    return index > 0 ? index - 1 : count - 1;
}

/// Up and Down stop at the ends; PgUp and PgDn lead to 0; other keys stay.
int move_index_by_key(int index, int count, Key pressed);

/// The arrows, Home and End in a grid of items 0 to `last` that fill columns of `rows` rows one after
/// the other. The arrows wrap; other keys stay.
int move_in_grid(int index, Key pressed, int last, int rows);

/// The valid item to which Up, Down (both wrap), Home or End leads. Nothing for any other key, and when
/// no item is valid.
std::optional<int> next_valid_item(int index, int count, Key pressed,
                                   const std::function<bool(int)>& is_valid);

}  // namespace toolkit
