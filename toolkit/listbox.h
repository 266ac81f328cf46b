// A sorted, scrolling window over a list of texts, with search by first letter.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "toolkit/menus.h"
#include "toolkit/table.h"

namespace toolkit {

struct ListBox {
    int top = 1;
    int left = 1;
    int visible = 1;  ///< the number of rows
    Echo echo;
};

/// The entries are all as long as the first. Gives the index in `entries` of the chosen one; nothing
/// after Esc, for an empty list, and when the box does not fit.
std::optional<int> listbox(Table<std::string> entries, const ListBox& box);

/// The list box sorts pointers to its caller's entries, which so keep their identity.
using ListEntry = const std::string*;

inline void swap_far_pointers(ListEntry& a, ListEntry& b) {
    std::swap(a, b);
}

/// Sorts ascending. `compare` is positive when its first text belongs behind its second.
void shell_sort_pointers(std::span<ListEntry> entries, int (*compare)(ListEntry, ListEntry),
                         void (*swap)(ListEntry&, ListEntry&));

/// The next entry after `current`, round the end, that begins with the letter in either case; failing
/// that, `current`.
int find_by_first_letter(int current, char letter, Table<ListEntry> entries);

}  // namespace toolkit
