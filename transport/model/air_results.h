// The first phase of a run: through the air.
#pragma once

#include "transport/model/transport_grids.h"

namespace transport {

/// A nuclide at a location, as the concentration report shows it.
struct ConcentrationRow {
    float air = 0;     ///< pCi/L when the run has radon among its nuclides, else pCi/m3
    float dry = 0;     ///< pCi/cm2/s
    float wet = 0;     ///< pCi/cm2/s
    float ground = 0;  ///< dry and wet together
};

struct AirResults {
    TransportGrids grids;
    // These two are empty unless the run asks for their reports.
    NuclideGrids<ConcentrationRow> concentration_table;
    NuclideGrids<float> CHIQ_GRID;  ///< air concentration per unit release from all sources together, s/m3
};

/// Throws ResultOutOfRange.
AirResults CONCEN(const Run& run);

}  // namespace transport
