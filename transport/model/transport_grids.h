// The year's average air concentration and deposition rate of every nuclide at every location.
#pragma once

#include "transport/model/polar_grid.h"
#include "transport/model/run.h"

namespace transport {

struct TransportGrids {
    NuclideGrids<float> CONC_GRID;  ///< in the air at ground level, pCi/cm3
    NuclideGrids<float> DEP_GRID;   ///< dry and wet deposition, pCi/cm2/s
};

/// Adds up the plumes of all sources under all weather conditions. Throws formats::BadInput for a wind
/// file that makes a result negative.
TransportGrids disperse(const Run& run);

}  // namespace transport
