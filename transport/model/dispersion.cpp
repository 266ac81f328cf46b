/*
 * Gives the spread of a plume from tables of power laws, picked by distance range and stability
 * class. sigma_y and sigma_z find the range from the distance itself, while lid_distance holds one
 * range fixed and searches outward for the point where the plume has grown up to the lid.
 */
#include "transport/model/dispersion.h"

#include <algorithm>
#include <cmath>

namespace transport {
namespace {

/// The last distance of every range but the farthest, m.
constexpr std::array<double, NUM_RANGES - 1> RANGE_ENDS = {1000, 3000, 10000};

// sigma = distance ^ EXP / DIV, in metres. A row is a range, a column a class from A to G.
using CoefficientTable = PerRange<PerClass<double>>;

// clang-format off
constexpr CoefficientTable SIGMA_Y_EXP = {{
    {0.9757, 0.9986, 0.9767, 0.96,   0.9615, 0.9733, 0.9986},
    {0.866,  0.8493, 0.854,  0.867,  0.867,  0.854,  0.836},
    {0.866,  0.8493, 0.854,  0.867,  0.867,  0.854,  0.836},
    {0.6294, 0.6303, 0.6254, 0.6342, 0.626,  0.6342, 0.836},
}};
constexpr CoefficientTable SIGMA_Y_DIV = {{
    {3.928,  6.205,  7.623,  10.0,   14.13,  21.28,  31.03},
    {1.841,  2.213,  3.266,  5.261,  7.357,  9.333,  10.093},
    {1.841,  2.213,  3.266,  5.261,  7.357,  9.333,  10.093},
    {0.2083, 0.2946, 0.3977, 0.6166, 0.8042, 1.233,  10.093},
}};
// Classes A and B have the exponent 1 and the same divisor in every range, so their depth grows in
// proportion to the distance.
constexpr CoefficientTable SIGMA_Z_EXP = {{
    {1.0,    1.0,    0.954,  0.8061, 0.86,   0.8823, 0.8257},
    {1.0,    1.0,    0.833,  0.6715, 0.629,  0.6321, 0.6547},
    {1.0,    1.0,    0.833,  0.5099, 0.4054, 0.371,  0.3818},
    {1.0,    1.0,    0.5524, 0.5251, 0.111,  0.1106, 0.1106},
}};
constexpr CoefficientTable SIGMA_Z_DIV = {{
    {5.02,   8.35,   10.015, 7.48,   15.5,   34.7,   61.25},
    {5.02,   8.35,   4.4,    2.95,   3.15,   6.132,  18.8},
    {5.02,   8.35,   4.4,    0.81,   0.524,  0.764,  2.115},
    {5.02,   8.35,   0.332,  0.93,   0.0349, 0.0694, 0.1739},
}};
// clang-format on

double sigma_z_in_range(Stability stability, int range, double distance) {
    // The range is a parameter of its own so that lid_distance can carry one power law past the
    // ends of its range.
    return std::pow(distance, SIGMA_Z_EXP[range][index(stability)]) / SIGMA_Z_DIV[range][index(stability)];
}

}  // namespace

// A distance equal to an end still belongs to the range that it closes: 1000 m is in range 0, 1001
// m in range 1, and all beyond 10000 m in range 3.
int distance_range(double distance) {
    return static_cast<int>(std::ranges::lower_bound(RANGE_ENDS, distance) - RANGE_ENDS.begin());
}

// Class D at 1000 m, for example: 1000 ^ 0.96 / 10 = 75.9 m.
double sigma_y(Stability stability, double distance) {
    const int range = distance_range(distance);
    return std::pow(distance, SIGMA_Y_EXP[range][index(stability)]) / SIGMA_Y_DIV[range][index(stability)];
}

double sigma_z(Stability stability, double distance) {
    return sigma_z_in_range(stability, distance_range(distance), distance);
}

double lid_distance(Stability stability, int range, double lid_height, double settling_slope) {
    constexpr double SIGMA_Z_PER_DEPTH = 0.47;  // at which the plume's top touches the lid
    constexpr int STEPS_PER_PASS = 10;
    double short_of_lid = 0;
    double tried = 0;
    // Each pass starts from the last distance known to be short of the lid and refines it with a
    // smaller step. Class A under a lid at 1000 m, without settling, must exceed 470 m: 10000 is
    // too far, 2000 is short, 3000 too far, 2300 short (458 m), and 2400 (478 m) is returned.
    for (const double step : {10000.0, 1000.0, 100.0}) {
        for (int count = 0; count < STEPS_PER_PASS; ++count) {
            tried = short_of_lid + step;
            // A settling plume moves away from the lid, so it has more depth to fill the farther
            // it goes.
            const double depth = lid_height + tried * settling_slope;
            if (sigma_z_in_range(stability, range, tried) > SIGMA_Z_PER_DEPTH * depth) {
                break;
            }
            short_of_lid = tried;
        }
    }
    // The first distance past the lid, not the last one short of it. If no step passes it, this is
    // 10 * (10000 + 1000 + 100) = 111000 m.
    return tried;
}

}  // namespace transport
