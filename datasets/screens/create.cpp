/*
 * Asks for a name, reserves a file name and opens the editor menus on a new dataset, then clears
 * the work area however that ended.
 */
#include "datasets/screens/create.h"

#include "datasets/screens/dataset_directory.h"
#include "datasets/screens/editor_menus.h"
#include "datasets/screens/name_prompts.h"
#include "toolkit/dates.h"
#include "toolkit/frames.h"

namespace datasets {

void create_dataset(const Root& root) {
    Dataset dataset{.date = toolkit::long_date_time_text(platform::now())};
    const std::optional<DatasetName> name = ask_name_to_create(root);
    // Without a name no file name is sought; if either is missing, the editor is skipped.
    if (const std::optional<std::string> file = name ? new_dataset_file(root) : std::nullopt) {
        dataset.name = *name;
        EditorMemory memory;
        edit_with_menus(root, *file, dataset, memory);
    }
    toolkit::clear_box_inside({.left = 1, .top = 3, .right = 80, .bottom = 24});
}

}  // namespace datasets
