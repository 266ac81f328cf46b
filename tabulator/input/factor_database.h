// The nuclide factor database: two direct-access files of blocks, each block a factor for every organ,
// every cancer site or every genetic organ that DEFAULT.DAT lists.
//
// VALDRIX1.DAT holds for each nuclide its name and then, each for ingestion (if it has any), air
// immersion and ground surface: the dose blocks; three risk blocks; for RN-222 three records of radon
// factors; the genetic blocks. VALDRIX2.DAT holds the same for inhalation, in one set for each clearance
// class and particle size. INPUT.DAT tells where a nuclide's records begin.
#pragma once

#include "formats/run_input.h"
#include "tabulator/error_file.h"
#include "tabulator/model/factors.h"

namespace tabulator {

inline constexpr int FACTORS_PER_RECORD = 8;

/// Throws records::Failure, or Mismatch when the records are not those of the run's nuclides.
Factors READ_VALDRIX(const formats::RunInput& run, const Settings& settings, ErrorFile& messages);

}  // namespace tabulator
