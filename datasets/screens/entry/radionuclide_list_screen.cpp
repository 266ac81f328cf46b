// RADIONUCLIDE LIST: adding nuclides and decay chains to the dataset, and deleting them.
#include <algorithm>
#include <array>
#include <string>

#include "datasets/model/chains.h"
#include "datasets/model/nuclide_list.h"
#include "datasets/screens/boxes.h"
#include "datasets/screens/entry/choosers.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/nuclide_grid.h"
#include "datasets/screens/entry/screens.h"
#include "toolkit/error_boxes.h"
#include "toolkit/glyphs.h"
#include "toolkit/lines.h"

namespace datasets {
namespace {

namespace key = toolkit::key;
using toolkit::DOUBLE_LINE;
using toolkit::print_at;
using toolkit::print_style;

// Slots fill a column downwards before the next one begins: slot 13 stands at row 9 + 1 = 10,
// column 24. Twelve slots take rows 9 to 20, so COUNT_ROW lies clear below them.
constexpr NuclideGrid GRID{9, {9, 24, 39}};
constexpr int POINTER_OFFSET = -2;
constexpr int CHAIN_MARK_OFFSET = 8;
constexpr int COUNT_ROW = 22;

/// Marks the slot that the next nuclide will take.
constexpr std::string_view PROMPT = "[     ]";

/// By ChainRole. Together they bracket a chain.
constexpr std::array<char, 4> CHAIN_MARKS = {' ', DOUBLE_LINE.top_right, DOUBLE_LINE.vertical,
                                             DOUBLE_LINE.bottom_right};

// While this is false, the slot after the last nuclide is still on the grid. At MAX_NUCLIDES it
// would need a column that the grid lacks, and `columns.at` would throw.
bool is_full(const NuclideList& nuclides) {
    return count_of(nuclides) >= MAX_NUCLIDES;
}

// Unless the list is empty, `cursor` must be a position in it, which the screen's loop ensures by
// clamping first. The whole screen is cleared, so whatever else is to be shown must be drawn after
// this.
void draw_list(const NuclideList& nuclides, int cursor) {
    clear_entry_screen();
    toolkit::draw_text_items({screen_title(31, "RADIONUCLIDE LIST")});
    GRID.draw_names(nuclides);
    if (nuclides.empty()) {
        print_at(COUNT_ROW, GRID.column_of(0), print_style::key_help,
                 "No nuclides have been selected.  Press <Space> to select a nuclide.");
        // Leaves before `nuclides[cursor]` is read, as an empty list has no nuclide at the cursor.
        return;
    }
    // An individual nuclide gets a blank as its mark. The role's value is the index into
    // CHAIN_MARKS, so the order of the two must agree.
    for (int slot = 0; slot < count_of(nuclides); ++slot) {
        print_at(GRID.row_of(slot), GRID.column_of(slot) + CHAIN_MARK_OFFSET, print_style::plain,
                 CHAIN_MARKS.at(static_cast<std::size_t>(nuclides[slot].chaininfo)));
    }
    const int row = GRID.row_of(cursor);
    const int column = GRID.column_of(cursor);
    print_at(row, column + POINTER_OFFSET, print_style::title, toolkit::glyph::POINTER);
    // Writes the name at the cursor a second time, over the plain one from draw_names, to
    // highlight it.
    print_at(row, column, print_style::title, nuclides[cursor].nucname.padded());
    print_at(COUNT_ROW, GRID.column_of(0), print_style::plain,
             "Number of nuclides:   " + std::to_string(nuclides.size()));
}

void draw_prompt_and_help(const NuclideList& nuclides) {
    std::string help(LEAVING_HELP);
    // The count is also the slot of the next nuclide: with 12 listed, the prompt stands at the top
    // of the second column. A full list has no such slot, so it gets neither prompt nor <Space> in
    // the help line.
    if (!is_full(nuclides)) {
        const int slot = count_of(nuclides);
        print_at(GRID.row_of(slot), GRID.column_of(slot), print_style::box_text, PROMPT);
        help += "  <Space> List Box";
    }
    toolkit::show_status_line(help + "  <Delete> Del");
}

/// Adds the nuclide, or the chain that it begins if the user wants that. Throws CatalogueError.
void add_nuclide_or_chain(Dataset& dataset, const ChosenNuclide& chosen) {
    // There is no chain to offer when this is null. If the user declines the chain, the chosen
    // nuclide is added by itself; if the user accepts one that does not fit, nothing is added.
    const Chain* chain = chain_starting_with(chosen.index);
    if (chain == nullptr || !ask_add_chain(*chain)) {
        add_nuclide_to_list(dataset, chosen.catalogue, chosen.index);
    } else if (chain_fits(dataset.nuclides, *chain)) {
        add_chain(dataset, chosen.catalogue, *chain);
    } else {
        show_chain_does_not_fit(*chain);
    }
}

/// Gives the cursor's new position: on the last nuclide added, if there is one.
int add_from_catalogue(Dataset& dataset, int cursor) {
    // A reference, so the counts below see what is added through `dataset`.
    const NuclideList& nuclides = dataset.nuclides;
    if (is_full(nuclides)) {
        show_nuclide_list_full();
        return cursor;
    }
    const std::optional<ChosenNuclide> chosen = choose_nuclide();
    // A cancelled choice is ruled out first, since `chosen->index` may be read only if there is
    // one. A nuclide may be listed twice, but only after the user confirms it.
    if (!chosen || (is_listed(nuclides, chosen->index) && !ask_add_duplicate_nuclide(chosen->name))) {
        return cursor;
    }
    draw_list(nuclides, cursor);  // without the prompt
    const int count_before = count_of(nuclides);
    try {
        toolkit::guard_memory("'newnuc' in 'add_nuclide_to_list'",
                              [&] { add_nuclide_or_chain(dataset, *chosen); });
    } catch (const CatalogueError& error) {
        show_nuclide_read_error(error.code(), error.line(), error.name(), error.fault());
    }
    // The count decides, not whether an error was caught, so the cursor is right however far the
    // adding got. With 5 nuclides and a chain of 3 added, the count is 8 and the cursor goes to 7.
    return count_of(nuclides) > count_before ? count_of(nuclides) - 1 : cursor;
}

/// Gives the cursor's new position, which may lie past the end of the list.
int delete_at(NuclideList& nuclides, int cursor) {
    // Tested first, because the branches below read the nuclide at the cursor.
    if (nuclides.empty()) {
        toolkit::beep();
    } else if (nuclides[cursor].chaininfo == ChainRole::INDIVIDUAL) {
        // The cursor keeps its number and so comes to stand on the nuclide that followed. After
        // the last of 5 is deleted it is still 4, and the screen's loop brings it back to 3.
        delete_nuclide(nuclides, cursor);
    } else if (ask_delete_chain(chain_of_position(nuclides, cursor), nuclides[cursor].nucname.trimmed())) {
        return delete_chain(nuclides, cursor);
    }
    return cursor;
}

}  // namespace

toolkit::Key radionuclide_list_screen(Dataset& dataset, int& cursor) {
    NuclideList& nuclides = dataset.nuclides;
    while (true) {
        // An empty list gives 0 rather than -1: std::clamp needs an upper bound not below the
        // lower one, and `last + 1` must give slot_after a count of at least one.
        const int last = std::max(count_of(nuclides) - 1, 0);
        // Done on each pass, as the caller's cursor or the one from delete_at may lie outside the
        // list.
        cursor = std::clamp(cursor, 0, last);
        draw_list(nuclides, cursor);
        draw_prompt_and_help(nuclides);

        const toolkit::Key pressed = toolkit::get_key();
        // Enter on the last nuclide, or in an empty list, is the step to the next screen. That
        // leaves the increment below with a cursor before `last`, so it cannot run past the end.
        if (leaves_screen(pressed) || (pressed == key::ENTER && cursor == last)) {
            return pressed;
        }
        if (pressed == key::ENTER) {
            ++cursor;
        } else if (toolkit::is_arrow_key(pressed) || pressed == key::HOME || pressed == key::END) {
            cursor = slot_after(pressed, cursor, last + 1);
        } else if (pressed == key::SPACE) {
            cursor = add_from_catalogue(dataset, cursor);
        } else if (pressed == key::DELETE) {
            cursor = delete_at(nuclides, cursor);
        } else {
            toolkit::beep();
        }
    }
}

}  // namespace datasets
