/*
 * Runs the editor as a loop over the entry screens. run_entry_screen shows the screen at the
 * current place and gives the key that left it, act_on turns that key into a MenuOutcome, and
 * edit_dataset then ends, moves to another screen or shows the same one again. The screens change
 * the dataset in place, and nothing here saves it.
 */
#include "datasets/screens/entry/editor.h"

#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/screens.h"
#include "toolkit/navigation.h"

namespace datasets {
namespace {

namespace key = toolkit::key;

// Counts on size_class being the last screen: 7 + 1 = 8. A screen added behind it would be left
// out of the paging.
constexpr int ENTRY_SCREENS = static_cast<int>(EntryScreen::size_class) + 1;

/// Where the user is.
struct Place {
    EntryScreen screen = EntryScreen::facility;
    int field = FIRST_FIELD;
};

// The forms move place.field along with the user. The nuclide list keeps its cursor in memory
// instead, so it outlasts both the visit and the dataset.
toolkit::Key run_entry_screen(Place& place, Dataset& dataset, const Root& root, EditorMemory& memory) {
    switch (place.screen) {
        case EntryScreen::facility: return facility_screen(dataset, place.field);
        case EntryScreen::run: return run_screen(dataset.run, root, place.field);
        case EntryScreen::weather: return weather_screen(dataset, root, place.field);
        case EntryScreen::source: return source_screen(dataset.sources, place.field);
        case EntryScreen::agriculture: return agriculture_screen(dataset.agriculture, place.field);
        case EntryScreen::nuclide_list: return radionuclide_list_screen(dataset, memory.nuclide_cursor);
        case EntryScreen::release: return release_data_screen(dataset);
        // Handled behind the switch, so that every path returns a key.
        case EntryScreen::size_class: break;
    }
    return size_class_screen(dataset);
}

MenuOutcome act_on(toolkit::Key pressed, EntryScreen current, const EditorMenus& menus) {
    const int index = static_cast<int>(current);
    switch (pressed) {
        case key::ESC: return menus.quit_menu();
        case key::F2: return menus.screen_menu(current);
        case key::PAGE_UP:
            // Paging wraps: back from screen 0 is screen 7, and forward from 7 is 0.
            return {.go_to = static_cast<EntryScreen>(toolkit::previous_index_wrapped(index, ENTRY_SCREENS))};
        case key::PAGE_DOWN:
        case key::ENTER:
            return {.go_to = static_cast<EntryScreen>(toolkit::next_index_wrapped(index, ENTRY_SCREENS))};
        default: toolkit::beep(); return {};
    }
}

}  // namespace

void edit_dataset(Dataset& dataset, const Root& root, const EditorMenus& menus, EditorMemory& memory) {
    draw_editor_frame(dataset.name);
    Place place;
    while (true) {
        const toolkit::Key pressed = run_entry_screen(place, dataset, root, memory);
        const MenuOutcome outcome = act_on(pressed, place.screen, menus);
        if (outcome.ends_editor) {
            return;
        }
        if (outcome.go_to) {
            // Naming only the screen sets the field back to FIRST_FIELD. Without a go_to the place
            // is untouched, and the user returns to the same field.
            place = {*outcome.go_to};
        }
    }
}

}  // namespace datasets
