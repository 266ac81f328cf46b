// Values at the locations around the site.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "formats/grid.h"

namespace transport {

using formats::Location;
using formats::locations;
using formats::NUM_DIRECTIONS;
using formats::PerDirection;

template <typename T>
class PolarGrid {
public:
    T& operator[](Location at) { return values_[at.direction][at.ring]; }
    const T& operator[](Location at) const { return values_[at.direction][at.ring]; }

    /// The values of one direction, by ring.
    std::span<const T> toward(int direction) const { return values_[direction]; }

private:
    PerDirection<std::array<T, formats::MAX_DISTANCES>> values_{};
};

/// One grid for each nuclide, in list order.
template <typename T>
using NuclideGrids = std::vector<PolarGrid<T>>;

}  // namespace transport
