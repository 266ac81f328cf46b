// RELEASE DATA: every nuclide's release rate, one source at a time.
#include <string>

#include "datasets/screens/boxes.h"
#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/nuclide_grid.h"
#include "datasets/screens/entry/screens.h"
#include "toolkit/forms.h"
#include "toolkit/navigation.h"

namespace datasets {
namespace {

namespace key = toolkit::key;
using toolkit::print_at;
using toolkit::print_style;

// Both offsets count from the start of the name. In the first column, at 6, the rate field begins
// at 17 and its unit heading at 19.
constexpr int RATE_OFFSET = 11;
constexpr int UNIT_OFFSET = 13;
constexpr int SOURCE_ROW = 6;

// `current` counts from 0, the numbers shown from 1. Marked and unmarked numbers are equally wide,
// so drawing again wipes out the old brackets: source 2 takes columns 19 to 21 either way.
void draw_source_marks(int current, int count) {
    print_at(SOURCE_ROW, 6, print_style::plain, "Source #:");
    for (int source = 0; source < count; ++source) {
        const std::string number = std::to_string(source + 1);
        const int column = 16 + 3 * source;
        if (source == current) {
            print_at(SOURCE_ROW, column, print_style::title, '<' + number + '>');
        } else {
            print_at(SOURCE_ROW, column, print_style::plain, ' ' + number + ' ');
        }
    }
}

// Makes the fields for one source's rates. They are added in slot order, so the field of a slot
// has the number FIRST_FIELD + slot, on which the links rely.
std::vector<toolkit::field_descriptor> rate_fields(NuclideList& nuclides, int source) {
    const int count = count_of(nuclides);
    std::vector<toolkit::field_descriptor> fields;
    for (int slot = 0; slot < count; ++slot) {
        const auto after = [&](toolkit::Key arrow) { return FIRST_FIELD + slot_after(arrow, slot, count); };
        // Enter goes down the list like the Down key, except on the last nuclide, where it ends
        // the form.
        const int after_enter = slot + 1 < count ? after(key::DOWN) : NEXT_SCREEN;
        fields.push_back(
            real_field(nuclides[slot].release_rate.at(source), DATA_GRID.row_of(slot),
                       DATA_GRID.column_of(slot) + RATE_OFFSET,
                       {after(key::UP), after(key::DOWN), after(key::LEFT), after(key::RIGHT), after_enter}));
    }
    return fields;
}

// Runs the form once per source until a key leaves the screen. Enter past the last nuclide goes on
// to the next source, and leaves only from the last source.
toolkit::Key edit_rates(NuclideList& nuclides, int source_count) {
    const std::string help =
        std::string(LEAVING_HELP) + (source_count > 1 ? "  <F3> Increment Source #" : "");
    int source = 0;
    int field = FIRST_FIELD;
    while (true) {
        draw_source_marks(source, source_count);
        // The fields are made anew on each pass because they belong to one source. `field` is both
        // the start and the place where the user stopped, so after a rejected key the user is back
        // in the same field.
        toolkit::edit_form(rate_fields(nuclides, source), field, field, help);
        const toolkit::Key pressed = toolkit::last_key;
        if (leaves_screen(pressed) || (pressed == key::ENTER && source == source_count - 1)) {
            return pressed;
        }
        if (pressed == key::ENTER || (pressed == key::F3 && source_count > 1)) {
            // Only F3 can wrap here, since Enter at the last source has already returned. With 3
            // sources, F3 at index 2 leads to 0.
            source = toolkit::next_index_wrapped(source, source_count);
            field = FIRST_FIELD;
        } else {
            toolkit::beep();
        }
    }
}

}  // namespace

toolkit::Key release_data_screen(Dataset& dataset) {
    clear_entry_screen();
    toolkit::draw_text_items({screen_title(33, "RELEASE DATA")});
    // Without a nuclide the form would have no field to edit, so the screen just waits for a key
    // that leaves it.
    if (dataset.nuclides.empty()) {
        show_release_needs_nuclide();
        return wait_for_leaving_key();
    }
    // Names and headings are the same for all sources, so they are drawn once, outside the loop of
    // edit_rates.
    DATA_GRID.draw_names(dataset.nuclides);
    DATA_GRID.draw_headings(count_of(dataset.nuclides), UNIT_OFFSET, "Ci/y");
    return edit_rates(dataset.nuclides, dataset.sources.count);
}

}  // namespace datasets
