// The four entries of the main menu that begin by selecting a dataset.
#pragma once

#include "datasets/screens/execute.h"
#include "datasets/storage/directories.h"

namespace datasets {

/// These three take one dataset after the other, until Esc or until there is none.
void select_dataset_to_modify(const Root& root);
void select_dataset_to_delete(const Root& root);
void select_dataset_to_print(const Root& root);

Execution select_dataset_to_execute(const Root& root);

}  // namespace datasets
