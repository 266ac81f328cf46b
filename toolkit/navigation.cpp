/*
 * Works out the index to which a key leads, in a list that stops at its ends, in a grid, and in a
 * list where some items must be skipped. No state is kept between calls; `search` does the
 * skipping by repeating one of the header's wrapping steps.
 */
#include "toolkit/navigation.h"

#include <algorithm>

namespace toolkit {
namespace {

/// The first valid item that `step` reaches from `index`, which itself comes last.
std::optional<int> search(int index, int count, int (*step)(int, int),
                          const std::function<bool(int)>& is_valid) {
    // `count` steps visit each index once, so the loop ends even when no item is valid, and a lone
    // valid item finds itself again. An empty list tries nothing.
    for (int tried = 0; tried < count; ++tried) {
        index = step(index, count);
        if (is_valid(index)) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

int move_index_by_key(int index, int count, Key pressed) {
    switch (pressed) {
        case key::UP: return std::max(index - 1, 0);
        case key::DOWN: return std::min(index + 1, count - 1);
        case key::PAGE_UP:
        case key::PAGE_DOWN: return 0;
        default: return index;
    }
}

int move_in_grid(int index, Key pressed, int last, int rows) {
    switch (pressed) {
        case key::UP: return previous_index_wrapped(index, last + 1);
        case key::DOWN: return next_index_wrapped(index, last + 1);
        // From the first column, Left goes to the last column that has this row. With `last` 9 and
        // 4 rows, index 1 leads to 1 + 8 / 4 * 4 = 9, but index 2 to 2 + 7 / 4 * 4 = 6, as the
        // last column holds just two items. Right undoes both: 9 % 4 = 1 and 6 % 4 = 2.
        case key::LEFT: return index >= rows ? index - rows : index + (last - index) / rows * rows;
        case key::RIGHT: return index + rows <= last ? index + rows : index % rows;
        case key::HOME: return 0;
        case key::END: return last;
        default: return index;
    }
}

std::optional<int> next_valid_item(int index, int count, Key pressed,
                                   const std::function<bool(int)>& is_valid) {
    switch (pressed) {
        case key::UP: return search(index, count, previous_index_wrapped, is_valid);
        case key::DOWN: return search(index, count, next_index_wrapped, is_valid);
        // Starting at the far end makes the first wrapping step land on item 0; End does the
        // reverse.
        case key::HOME: return search(count - 1, count, next_index_wrapped, is_valid);
        case key::END: return search(0, count, previous_index_wrapped, is_valid);
        default: return std::nullopt;
    }
}

}  // namespace toolkit
