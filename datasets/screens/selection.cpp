/*
 * Joins the dataset list to the action chosen in the main menu. Each entry point calls
 * select_dataset, which draws the screen, reads the summaries and lets the user pick; an empty
 * result, from whatever cause, ends the selecting.
 */
#include "datasets/screens/selection.h"

#include <utility>

#include "datasets/screens/boxes.h"
#include "datasets/screens/dataset_chooser.h"
#include "datasets/screens/editor_menus.h"
#include "datasets/screens/result_files.h"
#include "toolkit/lines.h"

namespace datasets {
namespace {

/// The list is read anew each time, so that it shows what the last action saved or deleted.
std::optional<dataset_summary_item> select_dataset(const Root& root, std::string_view purpose) {
    draw_selection_screen(purpose);
    std::optional<std::vector<dataset_summary_item>> items = get_dataset_info(root);
    if (!items) {
        return std::nullopt;
    }
    if (items->empty()) {
        show_no_datasets();
        return std::nullopt;
    }
    return choose_dataset(std::move(*items));
}

}  // namespace

void select_dataset_to_modify(const Root& root) {
    // Lives outside the loop, so that what the editor remembers carries over from one dataset to
    // the next.
    EditorMemory memory;
    while (const auto chosen = select_dataset(root, "MODIFY")) {
        // A dataset that cannot be read is passed over, and the list comes again.
        if (std::optional<Dataset> dataset = read_dataset(root, chosen->file)) {
            edit_with_menus(root, chosen->file, *dataset, memory);
        }
    }
}

void select_dataset_to_delete(const Root& root) {
    while (const auto chosen = select_dataset(root, "DELETE")) {
        // The paging help belongs to the list and would be out of place beside the delete menu.
        toolkit::clear_line(PAGE_HELP_ROW);
        delete_menu(root, chosen->file);
    }
}

void select_dataset_to_print(const Root& root) {
    while (const auto chosen = select_dataset(root, "PRINT")) {
        toolkit::clear_line(PAGE_HELP_ROW);
        print_output_files(root, chosen->file);
    }
}

// Selects once, without a loop, because the caller ends the session after it.
Execution select_dataset_to_execute(const Root& root) {
    const auto chosen = select_dataset(root, "EXECUTE");
    return chosen ? execute_dataset(root, chosen->file, chosen->summary.name) : Execution{};
}

}  // namespace datasets
