// How wide and how deep a plume has grown: power laws of the distance, fitted in four ranges.
#pragma once

#include <array>

#include "transport/model/stability.h"

namespace transport {

inline constexpr int NUM_RANGES = 4;

template <typename T>
using PerRange = std::array<T, NUM_RANGES>;

/// The range (from 0) whose power laws hold `distance` m downwind.
int distance_range(double distance);

/// The standard deviation (m) of the plume across the wind, `distance` m downwind.
double sigma_y(Stability stability, double distance);

/// The standard deviation (m) of the plume in height, `distance` m downwind.
double sigma_z(Stability stability, double distance);

/// X_LID: the distance at which the plume's top reaches the mixing lid, to the next 100 m and at most 111 km.
/// The power law of one `range` serves the whole way. A settling plume sinks `settling_slope` m per m.
double lid_distance(Stability stability, int range, double lid_height, double settling_slope);

}  // namespace transport
