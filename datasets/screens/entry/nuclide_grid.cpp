/*
 * Draws nuclide names in a grid that fills column by column, and handles the keys for moving in it
 * and for leaving its screen. A slot is an index into the nuclide list, which row_of and column_of
 * turn into a screen position.
 */
#include "datasets/screens/entry/nuclide_grid.h"

#include <algorithm>

#include "toolkit/lines.h"
#include "toolkit/navigation.h"

namespace datasets {

namespace key = toolkit::key;
using toolkit::print_at;
using toolkit::print_style;

// One heading for each column begun: a single slot more than fills a column brings a second
// heading.
void NuclideGrid::draw_headings(int count, int offset, std::string_view heading) const {
    for (int slot = 0; slot < count; slot += SLOTS_PER_COLUMN) {
        print_at(top - 2, column_of(slot) + offset, print_style::plain, heading);
    }
}

void NuclideGrid::draw_names(const NuclideList& nuclides) const {
    const int count = count_of(nuclides);
    // An empty list still gets the heading of its first column.
    draw_headings(std::max(count, 1), 0, "Nuclide");
    for (int slot = 0; slot < count; ++slot) {
        print_at(row_of(slot), column_of(slot), print_style::plain, nuclides[slot].nucname.padded());
    }
}

int slot_after(toolkit::Key pressed, int slot, int count) {
    // The grid wants the last slot, not the number of slots.
    return toolkit::move_in_grid(slot, pressed, count - 1, SLOTS_PER_COLUMN);
}

// Enter is not among these keys.
bool leaves_screen(toolkit::Key pressed) {
    return pressed == key::ESC || pressed == key::F2 || pressed == key::PAGE_UP || pressed == key::PAGE_DOWN;
}

toolkit::Key wait_for_leaving_key() {
    toolkit::show_status_line(LEAVING_HELP);
    toolkit::hide_cursor();
    while (!leaves_screen(toolkit::get_key())) {
        toolkit::beep();
    }
    // The loop's test does not keep the key it read, so it is taken from last_key.
    return toolkit::last_key;
}

}  // namespace datasets
