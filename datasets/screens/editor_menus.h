// The menus behind the editor's Esc and F2, through which alone a dataset is saved.
#pragma once

#include <string_view>

#include "datasets/screens/entry/editor.h"

namespace datasets {

/// Runs the editor with these menus. `file` is where the dataset is saved unless it gets a new name.
void edit_with_menus(const Root& root, std::string_view file, Dataset& dataset, EditorMemory& memory);

}  // namespace datasets
