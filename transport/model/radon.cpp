/*
 * Converts radon concentrations into working levels, once with a progeny fraction that grows with
 * distance and once with a fixed one. The fractions are worked out first, one per ring, by
 * interpolation in a table. Each location's two levels then share one equilibrium value, already
 * weighted by its people, and the first of them is summed over all locations.
 */
#include "transport/model/radon.h"

#include <algorithm>
#include <array>

#include "transport/model/numerics.h"

namespace transport {
namespace {

// clang-format off
constexpr std::array<double, 20> EQUILIBRIUM_DISTANCES = {  // m
    150,   200,   250,   300,   400,   500,   600,   800,   1000,  1500,
    2000,  2500,  3000,  4000,  5000,  6000,  8000,  10000, 15000, 19551};
constexpr std::array<double, EQUILIBRIUM_DISTANCES.size()> EQUILIBRIUM_FRACTIONS = {
    0.267, 0.273, 0.276, 0.278, 0.284, 0.289, 0.293, 0.302, 0.311, 0.331,
    0.349, 0.366, 0.382, 0.414, 0.443, 0.471, 0.522, 0.566, 0.650, 0.698};
// clang-format on

/// At equilibrium, 100 pCi/L of radon are one working level.
constexpr double WORKING_LEVELS_PER_PCI_CM3 = 10;
constexpr double FIXED_EQUILIBRIUM_FRACTION = 0.7;

std::vector<float> DETERMINE_EQUIL_FRACTIONS(const std::vector<int>& DIST) {
    std::vector<float> fractions(DIST.size());
    std::ranges::transform(DIST, fractions.begin(), equilibrium_fraction);
    return fractions;
}

}  // namespace

double equilibrium_fraction(double distance) {
    // Bracket would extend its line beyond the ends of the axis. Clamping holds the end values
    // instead, so 100 m gives 0.267, as 150 m does.
    const double within_table =
        std::clamp(distance, EQUILIBRIUM_DISTANCES.front(), EQUILIBRIUM_DISTANCES.back());
    const Bracket bracket(EQUILIBRIUM_DISTANCES, within_table);
    // At 700 m, halfway from 600 to 800 m, this gives 0.293 + 0.009 * 0.5 = 0.2975.
    return bracket.interpolate([](std::size_t point) { return EQUILIBRIUM_FRACTIONS[point]; });
}

RadonExposure RADON_EXPOSURE_LEVELS(const Run& run, const PolarGrid<float>& radon) {
    RadonExposure exposure{.EQUIL_FRACTION = DETERMINE_EQUIL_FRACTIONS(run.input.DIST)};
    double sum = 0;
    for (const Location at : locations(run.input.NDIST())) {
        // With a weight of 1, 0.01 pCi/cm3 comes to 0.1 here; at 700 m that makes a working level
        // of 0.02975 and an adjusted one of 0.07.
        const double at_equilibrium = WORKING_LEVELS_PER_PCI_CM3 * radon[at] * run.POP_WEIGHT(at);
        exposure.WORKING_LEVEL[at] =
            stored("a working level", exposure.EQUIL_FRACTION[at.ring] * at_equilibrium);
        exposure.ADJUSTED_EXPOSURE[at] =
            stored("a working level", FIXED_EQUILIBRIUM_FRACTION * at_equilibrium);
        // Adds the value as stored, so the total matches the rounded grid.
        sum += exposure.WORKING_LEVEL[at];
    }
    exposure.COLLECTIVE_EXPOSURE = stored("the collective exposure", sum);
    return exposure;
}

}  // namespace transport
