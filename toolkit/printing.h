// Printing files byte for byte. Every failure shows its box.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/table.h"

namespace toolkit {

/// Whether a form feed follows what is printed.
enum class FormFeed { no, yes };

bool printer_not_ready();

/// Tells whether the file was printed.
bool print_file(std::string_view name, FormFeed form_feed);

/// Prints those of the files that can be read as one job, so that nobody else's pages come between
/// them. The form feed follows the last. Tells whether anything was printed.
bool print_files(Table<std::string> names, FormFeed form_feed);

}  // namespace toolkit
