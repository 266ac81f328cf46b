// Executing a dataset: the checks before a run, and INPUT.DAT. The run itself is kestarun's to start.
#pragma once

#include <string_view>

#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"

namespace datasets {

struct Execution {
    bool input_file_written = false;
    NuclideList nuclides;  ///< for the dump; none unless the dataset was read
};

/// Leaves a box on the screen, which is all that the user sees while the batch programs work.
Execution execute_dataset(const Root& root, std::string_view file, const DatasetName& name);

}  // namespace datasets
