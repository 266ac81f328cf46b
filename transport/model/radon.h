// Exposure to the short-lived progeny of radon-222, in working levels.
#pragma once

#include <vector>

#include "transport/model/run.h"

namespace transport {

/// How near the progeny have grown to equilibrium with their radon, `distance` m downwind.
double equilibrium_fraction(double distance);

/// In population runs the levels are multiplied by the people at each location.
struct RadonExposure {
    std::vector<float> EQUIL_FRACTION;   ///< at each distance
    PolarGrid<float> WORKING_LEVEL;      ///< at that fraction
    PolarGrid<float> ADJUSTED_EXPOSURE;  ///< at a fraction of 0.7 everywhere
    float COLLECTIVE_EXPOSURE = 0;       ///< the sum of WORKING_LEVEL
};

/// `radon` is its concentration in pCi/cm3. Throws ResultOutOfRange.
RadonExposure RADON_EXPOSURE_LEVELS(const Run& run, const PolarGrid<float>& radon);

}  // namespace transport
