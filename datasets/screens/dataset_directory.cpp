/*
 * Finds, reads and writes the dataset files in the datasets directory of a root. The public
 * functions do their work inside `look_in` or `in_directory`, and the helpers above them take bare
 * file names that hold only there. Failures are reported in boxes on the spot, and the caller just
 * gets an empty optional or false. The two listing functions read every file anew on each call.
 */
#include "datasets/screens/dataset_directory.h"

#include <algorithm>

#include "datasets/screens/boxes.h"
#include "datasets/screens/in_directory.h"
#include "datasets/storage/file_names.h"
#include "platform/paths.h"
#include "toolkit/dates.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"

namespace datasets {
namespace {

// Gives an empty name both for a file that cannot be loaded and for one without a readable name;
// only the second gets its box here.
std::string name_in(const std::string& file) {
    const std::optional<std::string> text = toolkit::load_text_file(file).content;
    const std::optional<std::string> name = text ? read_dataset_name(*text) : std::nullopt;
    if (text && !name) {
        toolkit::file_read_error_box(file);
    }
    return name.value_or("");
}

std::optional<DatasetSummary> summary_in(const std::string& file) {
    const toolkit::LoadedFile loaded = toolkit::load_text_file(file);
    if (loaded.failure) {
        return std::nullopt;
    }
    std::optional<DatasetSummary> summary = read_dataset_summary(*loaded.content);
    if (!summary) {
        toolkit::file_read_error_box(file);
    }
    return summary;
}

std::optional<Dataset> dataset_in(std::string_view file) {
    const std::optional<std::string> text = toolkit::load_text_file(file).content;
    // Leaves without the dataset box, which is meant for a file that was loaded but could not be
    // parsed.
    if (!text) {
        return std::nullopt;
    }
    std::optional<Dataset> dataset;
    try {
        toolkit::guard_memory("'nucptr' in 'read_or_write_nuclide_list'",
                              [&] { dataset = parse_dataset(*text); });
    } catch (const DatasetFormatError&) {
        // A format error ends as an empty optional, so the check below shows the box.
        dataset.reset();
    }
    if (!dataset) {
        show_dataset_read_error();
    }
    return dataset;
}

}  // namespace

std::vector<std::string> list_dataset_files() {
    // Lists the current directory, so it has to be called from within `look_in` or `in_directory`.
    return platform::list_files(file_name("*", DATASET_EXTENSION));
}

std::optional<int> count_datasets(const Root& root) {
    return look_in(root, Directory::datasets, [] { return static_cast<int>(list_dataset_files().size()); });
}

std::optional<std::vector<dataset_file_item>> getdatafiles(const Root& root) {
    return look_in(root, Directory::datasets, [] {
        std::vector<dataset_file_item> items;
        toolkit::guard_memory("'temp' in 'getdatafiles'", [&] {
            for (const std::string& file : list_dataset_files()) {
                // A file whose name cannot be read stays in the list with an empty name, whereas
                // `get_dataset_info` leaves out a file without a readable summary.
                items.push_back({file, name_in(file)});
            }
        });
        return items;
    });
}

const dataset_file_item* find_dataset_name(const std::vector<dataset_file_item>& items,
                                           std::string_view name) {
    const auto found = std::ranges::find_if(
        items, [&](const dataset_file_item& item) { return same_dataset_name(item.name, name); });
    // Points into `items`, so it holds only as long as that vector lives unchanged.
    return found != items.end() ? &*found : nullptr;
}

std::optional<std::vector<dataset_summary_item>> get_dataset_info(const Root& root) {
    return look_in(root, Directory::datasets, [] {
        std::vector<dataset_summary_item> items;
        toolkit::guard_memory("'temp' in 'get_dataset_info'", [&] {
            for (const std::string& file : list_dataset_files()) {
                if (const std::optional<DatasetSummary> summary = summary_in(file)) {
                    items.push_back({file, *summary});
                } else {
                    show_dataset_read_error();
                }
            }
        });
        return items;
    });
}

std::optional<std::string> new_dataset_file(const Root& root) {
    std::optional<std::string> file;
    const bool looked = in_directory(root, Directory::datasets, [&] {
        file = toolkit::make_unique_name(DATASET_EXTENSION);
        if (!file) {
            toolkit::file_open_error_box(file_name("*", DATASET_EXTENSION));
        }
    });
    // No access to the directory and no free name look the same to the caller.
    return looked ? file : std::nullopt;
}

std::optional<Dataset> read_dataset(const Root& root, std::string_view file) {
    // `look_in` wraps an optional in another; value_or makes one of them, empty if either step
    // failed.
    return look_in(root, Directory::datasets, [&] { return dataset_in(file); }).value_or(std::nullopt);
}

bool write_dataset(const Root& root, std::string_view file, Dataset dataset) {
    // The new date goes into this function's own copy, so the caller's dataset keeps its old one.
    dataset.date = toolkit::long_date_time_text(platform::now());
    try {
        return in_directory(root, Directory::datasets, [&] { save_dataset(file, dataset); });
    } catch (const DatasetFormatError& error) {
        show_dataset_not_saved(error.what());
        return false;
    }
}

}  // namespace datasets
