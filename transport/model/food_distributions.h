// Where cattle are kept and vegetables are grown around the site.
#pragma once

#include <cstdint>
#include <vector>

#include "transport/model/run.h"

namespace transport {

/// What one location holds, ring by ring. All directions are alike.
struct FoodDistributions {
    std::vector<std::int64_t> BEEF_CATTLE;  ///< head
    std::vector<std::int64_t> MILK_CATTLE;  ///< head
    std::vector<float> VEG_CROP_AREA;       ///< m2
};

/// The run's densities spread over its population rings, or the same small farm at every location when the
/// run has no food distributions. Throws ResultOutOfRange.
FoodDistributions CALC_FOOD_DISTRIBUTIONS(const Run& run);

}  // namespace transport
