// The ordering of the location risks, from which a percentile is taken.
#pragma once

#include <span>

namespace tabulator {

struct LocationRisk {
    double risk = 0;
    int location = 0;  ///< its index in a Grid
};

/// Sorts by ascending risk, with Singleton's quicksort (Communications of the ACM, Algorithm 347).
///
/// No other sort may take its place: the order in which it leaves equal risks decides which of their
/// locations is reported as the individual's.
void VSORTP(std::span<LocationRisk> list);

}  // namespace tabulator
