// Create dataset, the entry of the main menu that needs no selection.
#pragma once

#include "datasets/storage/directories.h"

namespace datasets {

/// Asks for a name and edits a new dataset. Its file comes into being only when the user saves.
void create_dataset(const Root& root);

}  // namespace datasets
