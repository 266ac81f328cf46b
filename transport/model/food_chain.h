// From the air and the deposition of one nuclide to what lies on the ground and what people eat.
#pragma once

#include "transport/model/food_supply.h"
#include "transport/model/transport_grids.h"

namespace transport {

/// Of nuclide `n`, at every location.
PolarGrid<Intakes> food_intakes(const Run& run, int n, const TransportGrids& grids, const FoodSupplies& food);

/// GROUND_DEPOSIT: the activity of nuclide `n` on the ground at the end of the buildup time, Ci/m2.
PolarGrid<double> ground_deposit(const Run& run, int n, const TransportGrids& grids);

}  // namespace transport
