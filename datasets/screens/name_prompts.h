// The two places where a dataset gets its name. Neither takes a name that is empty or in use.
#pragma once

#include <optional>

#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"

namespace datasets {

/// The CREATE DATASET screen. Gives nothing after Esc.
std::optional<DatasetName> ask_name_to_create(const Root& root);

/// Asks for a name in a box and saves the dataset under it, in a new file. Tells whether it did.
bool get_new_dataset_name(const Root& root, Dataset dataset);

}  // namespace datasets
