// The four ways in which a release reaches people, and the constants that reconcile their units.
//
// The files hold 32-bit reals. The model keeps them as doubles, in which none of its products can
// overflow: whatever the input, every result is a finite number.
#pragma once

#include <array>
#include <bitset>

namespace tabulator {

/// Not an enum class, because a pathway is above all an index into PerPathway.
enum Pathway { INGESTION, INHALATION, AIR_IMMERSION, GROUND_SURFACE };

inline constexpr std::array PATHWAYS = {INGESTION, INHALATION, AIR_IMMERSION, GROUND_SURFACE};

template <typename T>
using PerPathway = std::array<T, PATHWAYS.size()>;

using PathwaySet = std::bitset<PATHWAYS.size()>;

constexpr PathwaySet only(Pathway pathway) {
    return 1U << pathway;
}

inline constexpr PathwaySet INTERNAL_PATHWAYS = 1U << INGESTION | 1U << INHALATION;
inline constexpr PathwaySet EXTERNAL_PATHWAYS = 1U << AIR_IMMERSION | 1U << GROUND_SURFACE;
inline constexpr PathwaySet ALL_PATHWAYS = (1U << PATHWAYS.size()) - 1;

/// The average lifetime (years), by which a lifetime risk becomes a risk per year.
inline constexpr double LIFETIME = 70.7565;

inline constexpr double REM_PER_MREM = 0.001;

/// Turns dose factor x location value into mrem/y. The 100 takes the ground's Ci/m2 to microcuries/cm2.
constexpr PerPathway<double> DOSE_PATH_CONST(double GSCFAC) {
    return {1, 1, 1, 100 * GSCFAC};
}

/// Turns risk factor x location value into a lifetime risk. The factors are per 100,000 pCi, while the
/// air is in microcuries/cm3 (1E6 pCi/cm3) and the ground in Ci/m2 (1E8 pCi/cm2).
constexpr PerPathway<double> RISK_PATH_CONST(double GSCFAC) {
    return {1.0E-5, 1.0E-5, 10, 1000 * GSCFAC};
}

constexpr PerPathway<double> scaled(PerPathway<double> values, double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return values;
}

}  // namespace tabulator
