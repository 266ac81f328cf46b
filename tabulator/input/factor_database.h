// The factors of the run's nuclides, from the nuclide factor database (formats/factor_database.h).
#pragma once

#include "formats/factor_database.h"
#include "formats/run_input.h"
#include "tabulator/error_file.h"
#include "tabulator/model/factors.h"

namespace tabulator {

using formats::FACTORS_PER_RECORD;

/// Throws records::Failure, formats::BadInput for pointers that are not those of the database, or Mismatch
/// when the records are not those of the run's nuclides.
Factors READ_VALDRIX(const formats::RunInput& run, const Settings& settings, ErrorFile& messages);

}  // namespace tabulator
