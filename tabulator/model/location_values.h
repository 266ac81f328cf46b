// What there is at each location: the nuclides, as TRAVEX found them, and the people.
#pragma once

#include <vector>

#include "formats/intermediate_file.h"
#include "tabulator/model/factors.h"
#include "tabulator/model/grid.h"

namespace tabulator {

/// In population runs CONC and WL come multiplied by the people at the location.
struct LocationValues {
    /// Nothing anywhere, and one person at each location.
    LocationValues(int NNUC, int NDIST);

    /// By nuclide: the two intakes (pCi/y), the air (microcuries/cm3) and the ground (Ci/m2).
    std::vector<PerPathway<Grid>> CONC;
    Grid WL;          ///< working level of the radon progeny
    Grid RADON_CONC;  ///< pCi/L
    Grid POP_GRID;    ///< people; 1 everywhere in individual runs
    bool RADON_PRESENT = false;

    /// RN-222 is listed with other nuclides, so TRAVEX has worked out no working levels.
    bool RADON_EXCLUDED() const { return RADON_PRESENT && CONC.size() > 1; }

    /// These take in the record of nuclide `n` at the location with that `index`.
    void store(int n, int index, const formats::TMP_PATHWAY_REC& record);
    void store(int n, int index, const formats::TMP_RADON_REC& record);
};

/// At each location, the sum of factor x constant x CONC over all nuclides and pathways.
Grid sum_by_location(const LocationValues& values, const NuclideValues& factors,
                     const PerPathway<double>& constants);

}  // namespace tabulator
