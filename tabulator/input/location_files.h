// The two files that hold a value for every location: TRAVEX.TMP and the population file.
#pragma once

#include "formats/run_input.h"
#include "tabulator/model/location_values.h"

namespace tabulator {

/// Throws records::Failure, formats::BadInput, or Mismatch when TRAVEX.TMP is of other nuclides.
LocationValues read_location_values(const formats::RunInput& run);

}  // namespace tabulator
