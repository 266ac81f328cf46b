// TRAVEX.TMP, the only channel from TRAVEX to TALMEK: for each nuclide a record with its name, then one
// record for each location, in the order of `locations` (formats/grid.h). Only INPUT.DAT tells how many.
#pragma once

#include <string_view>

#include "formats/run_input.h"
#include "records/reader.h"
#include "records/writer.h"

namespace formats {

inline constexpr std::string_view INTERMEDIATE_FILE = "TRAVEX.TMP";

/// The one nuclide whose locations are TMP_RADON_REC records.
inline constexpr NuclideName RADON = "RN-222";

struct TMP_NUCLIDE_REC {
    NuclideName NUC_NAME;
};

/// In population runs all four are multiplied by the people at the location.
struct TMP_PATHWAY_REC {
    float AIR_CONC = 0;           ///< microcuries/cm3
    float GROUND_CONC = 0;        ///< Ci/m2
    float INGESTION_INTAKE = 0;   ///< pCi/y
    float INHALATION_INTAKE = 0;  ///< pCi/y
};

struct TMP_RADON_REC {
    float EQUIL_FRACTION = 0;  ///< of the short-lived progeny
    float WORKING_LEVEL = 0;   ///< in population runs multiplied by the people at the location
    float RADON_CONC = 0;      ///< pCi/L
};

void write_record(records::Writer& file, const TMP_NUCLIDE_REC& record);
void write_record(records::Writer& file, const TMP_PATHWAY_REC& record);
void write_record(records::Writer& file, const TMP_RADON_REC& record);

/// The two readers of locations throw records::Failure for a value below 0 too.
void read_record(records::Reader& file, TMP_NUCLIDE_REC& record);
void read_record(records::Reader& file, TMP_PATHWAY_REC& record);
void read_record(records::Reader& file, TMP_RADON_REC& record);

}  // namespace formats
