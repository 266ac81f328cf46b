// How far a plume climbs above its source, by its heat or its momentum.
#pragma once

#include "transport/model/run.h"
#include "transport/model/weather.h"

namespace transport {

using formats::ADIABATIC_LAPSE_RATE;

/// EFF_HEIGHT: the height of the plume's axis above the ground (m), `distance` m downwind.
double effective_height(const Run& run, const formats::Source& source, const Condition& condition,
                        double distance);

}  // namespace transport
