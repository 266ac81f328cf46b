// The two files that describe a run: INPUT.DAT and the tabulator's groups of DEFAULT.DAT.
// Both functions throw records::Failure, or formats::BadInput for a value that no assessment can use.
#pragma once

#include "formats/run_input.h"
#include "tabulator/model/settings.h"

namespace tabulator {

formats::RunInput READ_INPUT();

/// The tabulator's groups of DEFAULT.DAT, with the rules of formats/default_file.h. Requests for kinds of
/// location table that do not exist are dropped without a word.
Settings read_settings(const formats::RunInput& run);

}  // namespace tabulator
