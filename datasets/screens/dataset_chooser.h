// The screen on which a dataset is selected: pages of names, and the details of the highlighted one.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "datasets/screens/dataset_directory.h"

namespace datasets {

/// The row between this screen's frame and the key-help line.
inline constexpr int PAGE_HELP_ROW = 24;

/// All but the datasets. `purpose` ends the title, as in SELECT DATASET TO PRINT.
void draw_selection_screen(std::string_view purpose);

/// Offers the first MAX_DATASETS of `items`, which is not empty. Gives nothing after Esc.
std::optional<dataset_summary_item> choose_dataset(std::vector<dataset_summary_item> items);

}  // namespace datasets
