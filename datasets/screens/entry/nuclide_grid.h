// What the three nuclide screens share: the list in three columns of twelve slots, and the keys that leave.
#pragma once

#include <array>
#include <string_view>

#include "datasets/model/dataset.h"
#include "toolkit/keyboard.h"

namespace datasets {

inline constexpr int SLOTS_PER_COLUMN = 12;

/// Where the names stand. A slot is a position in the nuclide list.
struct NuclideGrid {
    int top;
    std::array<int, MAX_NUCLIDES / SLOTS_PER_COLUMN> columns;

    int row_of(int slot) const { return top + slot % SLOTS_PER_COLUMN; }
    int column_of(int slot) const { return columns.at(slot / SLOTS_PER_COLUMN); }

    /// Writes `heading` above each column that `count` nuclides fill, `offset` columns right of the names.
    void draw_headings(int count, int offset, std::string_view heading) const;
    /// With their heading, which even an empty list has.
    void draw_names(const NuclideList& nuclides) const;
};

/// The grid of the two screens that have fields beside the names.
inline constexpr NuclideGrid DATA_GRID{10, {6, 31, 56}};

/// The slot to which an arrow, Home or End leads in a list of `count` nuclides, at least one.
int slot_after(toolkit::Key pressed, int slot, int count);

/// Esc, F2, PgUp and PgDn, and the help line that names them.
bool leaves_screen(toolkit::Key pressed);
inline constexpr std::string_view LEAVING_HELP = "<Esc> Quit  <F2> Scr Menu  <PgUp/Dn> Prev/Next";

/// For a screen that has nothing to edit.
toolkit::Key wait_for_leaving_key();

}  // namespace datasets
