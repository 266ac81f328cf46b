// What dry deposition takes out of a plume on its way. It is looked up in a table, not integrated.
#pragma once

#include <array>

#include "transport/model/stability.h"

namespace transport {

/// The release heights of the table, m.
inline constexpr std::array<double, 34> REFA_HEIGHTS = {
    1,  1.5, 2,  3,  4,  5,  6,  7,   8,   9,   10,  12.5, 15,  17.5, 20,  25,  30,
    35, 40,  50, 60, 70, 80, 90, 100, 120, 140, 160, 180,  200, 240,  260, 300, 400};

/// The downwind distances of the table, m.
inline constexpr std::array<double, 20> REFA_DISTANCES = {35,   65,    100,   150,   200,   300,   400,
                                                          500,  650,   800,   1000,  1500,  2000,  4000,
                                                          7000, 10000, 25000, 60000, 90000, 200000};

/// The ratio of deposition velocity to wind speed for which the table holds.
inline constexpr double REFA_VELOCITY_RATIO = 0.01;

/// The fraction of a release that is still airborne, by distance, class and height: the order of REFA.DAT.
using DepletionTable = std::array<PerClass<std::array<float, REFA_HEIGHTS.size()>>, REFA_DISTANCES.size()>;

/// The fraction that is still airborne `X` m from a release at the height `H` m, for the deposition
/// velocity `VD` and the wind speed `U` (both m/s).
double QY(Stability stability, double VD, double H, double U, double X, const DepletionTable& REF);

}  // namespace transport
