// The dataset editor: one dataset on eight entry screens.
#pragma once

#include <functional>
#include <optional>

#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"

namespace datasets {

/// In the order of the SCREEN MENU.
enum class EntryScreen { facility, run, weather, source, agriculture, nuclide_list, release, size_class };

/// With neither member set, the user left the menu and stays in the field.
struct MenuOutcome {
    bool ends_editor = false;  ///< the dataset has been saved or given up
    std::optional<EntryScreen> go_to;
};

/// The menus behind Esc and F2. Saving is their business: the editor only changes the dataset.
struct EditorMenus {
    std::function<MenuOutcome()> quit_menu;
    std::function<MenuOutcome(EntryScreen current)> screen_menu;
};

/// What the editor keeps from one dataset to the next.
struct EditorMemory {
    int nuclide_cursor = 0;  ///< on the RADIONUCLIDE LIST screen
};

/// Edits `dataset` in place until one of the menus ends the editor.
void edit_dataset(Dataset& dataset, const Root& root, const EditorMenus& menus, EditorMemory& memory);

}  // namespace datasets
