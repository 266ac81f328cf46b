// From the air and the deposition of one nuclide to what lies on the ground and what people eat.
#pragma once

#include "transport/model/food_supply.h"
#include "transport/model/transport_grids.h"

namespace transport {

/// What one person at a location takes in, pCi/y.
struct Intakes {
    double VEG_INTAKE = 0;  ///< for tritium, with the drinking water
    double MEAT_INTAKE = 0;
    double MILK_INTAKE = 0;

    double total() const { return VEG_INTAKE + MEAT_INTAKE + MILK_INTAKE; }
};

PolarGrid<Intakes> food_intakes(const Run& run, int n, const TransportGrids& grids, const FoodSupplies& food);

/// GROUND_DEPOSIT: the activity of nuclide `n` on the ground at the end of the buildup time, Ci/m2.
PolarGrid<double> ground_deposit(const Run& run, int n, const TransportGrids& grids);

}  // namespace transport
