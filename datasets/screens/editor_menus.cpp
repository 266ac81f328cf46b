/*
 * Puts the quit and screen menus behind the editor and does its saving. edit_with_menus binds
 * root, file and dataset by reference into two callbacks; each answers with a MenuOutcome that
 * ends the editor, names the next screen, or is empty and leaves the user in the field. The menus
 * nest: the last entry of the screen menu opens the quit menu, whose first entry opens the save
 * menu, and leaving one brings back the menu above it.
 */
#include "datasets/screens/editor_menus.h"

#include "datasets/screens/dataset_directory.h"
#include "datasets/screens/name_prompts.h"
#include "datasets/screens/titled_menu.h"

namespace datasets {
namespace {

struct OpenDataset {
    const Root& root;
    std::string_view file;
    const Dataset& dataset;
};

/// Tells whether the dataset was saved. After a failure the menu comes again, so that no work is lost.
bool save_menu(const OpenDataset& open) {
    enum { SAME_NAME, NEW_NAME };
    while (const std::optional<int> chosen = titled_menu(
               "SAVE MENU", {" Save under the same dataset name ", " Save under a NEW dataset name    "})) {
        if (chosen == SAME_NAME ? write_dataset(open.root, open.file, open.dataset)
                                : get_new_dataset_name(open.root, open.dataset)) {
            return true;
        }
    }
    // The user left the menu without a save, which quit_menu takes as a reason to ask again.
    return false;
}

MenuOutcome quit_menu(const OpenDataset& open) {
    enum { SAVE, DISCARD };
    while (const std::optional<int> chosen =
               titled_menu("QUIT MENU", {" Save changes        ", " Quit without saving "})) {
        // Discarding ends at once, because the save menu is then not reached.
        if (chosen == DISCARD || save_menu(open)) {
            return {.ends_editor = true};
        }
    }
    return {};
}

MenuOutcome screen_menu(const OpenDataset& open, EntryScreen current) {
    const std::vector<std::string_view> entries = {
        " Facility Information   ",    " Run Information        ", " Meteorological Data    ",
        " Source Data            ",    " Agricultural Data      ", " Radionuclide List      ",
        "    \xC8 Release Data      ",  // ╚
        "    \xC8 Size & Class Data ", " Quit                   ",
    };
    // Nine entries make this 8. The eight before it stand in the order of EntryScreen, so an index
    // from 0 to 7 casts straight to its screen.
    const int quit = static_cast<int>(entries.size()) - 1;
    while (const std::optional<int> chosen = titled_menu("SCREEN MENU", entries, static_cast<int>(current))) {
        if (chosen != quit) {
            return {.go_to = static_cast<EntryScreen>(*chosen)};
        }
        if (quit_menu(open).ends_editor) {
            return {.ends_editor = true};
        }
    }
    return {};
}

}  // namespace

void edit_with_menus(const Root& root, std::string_view file, Dataset& dataset, EditorMemory& memory) {
    const OpenDataset open{root, file, dataset};
    const EditorMenus menus{.quit_menu = [&] { return quit_menu(open); },
                            .screen_menu = [&](EntryScreen current) { return screen_menu(open, current); }};
    edit_dataset(dataset, root, menus, memory);
}

}  // namespace datasets
