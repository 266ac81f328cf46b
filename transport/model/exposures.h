// The second phase of a run: from the air to the people.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "formats/intermediate_file.h"
#include "transport/model/food_supply.h"
#include "transport/model/radon.h"
#include "transport/model/transport_grids.h"

namespace transport {

using PathwayRecords = PolarGrid<formats::TMP_PATHWAY_REC>;
using RadonRecords = PolarGrid<formats::TMP_RADON_REC>;

struct Exposures {
    FoodDistributions farms;
    FoodSupplies food;
    std::optional<RadonExposure> radon;                               ///< in radon runs
    std::vector<std::variant<PathwayRecords, RadonRecords>> records;  ///< what TALMEK needs of each nuclide
};

/// Throws ResultOutOfRange.
Exposures DOSEN(const Run& run, const TransportGrids& grids);

}  // namespace transport
