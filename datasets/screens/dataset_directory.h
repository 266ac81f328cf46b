// The datasets in DATASETS. Every failure shows its box. A listing gives nothing when the directory
// cannot be entered or listed, and the operation that asked for it is then given up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/dataset.h"
#include "datasets/storage/dataset_file.h"
#include "datasets/storage/directories.h"

namespace datasets {

struct dataset_file_item {
    std::string file;
    std::string name;  ///< empty when the file cannot be read
};

struct dataset_summary_item {
    std::string file;
    DatasetSummary summary;
};

/// The names of the dataset files in the current directory. Throws platform::FileError.
std::vector<std::string> list_dataset_files();

std::optional<int> count_datasets(const Root& root);

/// Every dataset file, readable or not.
std::optional<std::vector<dataset_file_item>> getdatafiles(const Root& root);

/// The item that has this name, or null.
const dataset_file_item* find_dataset_name(const std::vector<dataset_file_item>& items,
                                           std::string_view name);

/// The datasets whose first lines can be read.
std::optional<std::vector<dataset_summary_item>> get_dataset_info(const Root& root);

/// A file name that is not in use.
std::optional<std::string> new_dataset_file(const Root& root);

std::optional<Dataset> read_dataset(const Root& root, std::string_view file);

/// Saves the dataset with the present moment as its date, and tells whether that worked.
bool write_dataset(const Root& root, std::string_view file, Dataset dataset);

}  // namespace datasets
