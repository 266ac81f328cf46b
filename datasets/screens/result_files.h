// Deleting and printing a dataset's reports in OUTPUT. `file` is the dataset's, such as a.SCR.
#pragma once

#include <string_view>

#include "datasets/storage/directories.h"

namespace datasets {

/// Deletes the dataset with all its reports, or the reports that the user tags.
void delete_menu(const Root& root, std::string_view file);

/// Prints the reports that the user tags, as one job.
void print_output_files(const Root& root, std::string_view file);

/// Whether any report of the dataset is in the current directory, readable or not.
bool has_reports(std::string_view file);

}  // namespace datasets
