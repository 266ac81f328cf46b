// Tritium and carbon-14 are as abundant in the water and the carbon of food as in those of the air.
#pragma once

#include "transport/model/food_supply.h"

namespace transport {

// `air` is the concentration of nuclide `n`, pCi/cm3.
PolarGrid<Intakes> tritium_intakes(const Run& run, int n, const PolarGrid<float>& air,
                                   const FoodSupplies& food);
PolarGrid<Intakes> carbon_intakes(const Run& run, int n, const PolarGrid<float>& air,
                                  const FoodSupplies& food);

}  // namespace transport
