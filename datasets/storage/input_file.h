// INPUT.DAT: a dataset in the fixed columns that TRAVEX and TALMEK read.
//
// A population run needs the distances of its population file first: see `read_population_distances`.
#pragma once

#include <string>
#include <string_view>

#include "datasets/model/dataset.h"

namespace datasets {

/// `dataset_file`, such as a.SCR, gives the reports their prefix. `run_date` heads their pages.
/// Throws platform::FileError, as for a failed write, when a value is too wide for its columns.
std::string input_file_text(const Dataset& dataset, std::string_view dataset_file, std::string_view run_date);

/// Replaces INPUT.DAT in the current directory. Throws platform::FileError.
void save_input_file(const Dataset& dataset, std::string_view dataset_file, std::string_view run_date);

}  // namespace datasets
