// Values over the polar grid around the site.
#pragma once

#include <numeric>
#include <vector>

#include "formats/grid.h"
#include "tabulator/model/settings.h"

namespace tabulator {

/// A number for each location in use. They are kept in location order, which is that of TRAVEX.TMP:
/// direction after direction, each from its first distance to its last.
class Grid {
public:
    explicit Grid(int NDIST, double value = 0)
        : NDIST_(NDIST), values_(formats::NUM_DIRECTIONS * NDIST, value) {}

    int NDIST() const { return NDIST_; }
    int NLOC() const { return static_cast<int>(values_.size()); }
    Location location(int index) const { return {index / NDIST_, index % NDIST_}; }

    double& operator[](int index) { return values_[index]; }
    double operator[](int index) const { return values_[index]; }
    double operator[](Location at) const { return values_[at.direction * NDIST_ + at.distance]; }

    double total() const { return std::accumulate(values_.begin(), values_.end(), 0.0); }

    /// Adds `factor` x `other`, location by location.
    void add(double factor, const Grid& other) {
        for (int index = 0; index < NLOC(); ++index) {
            values_[index] += factor * other[index];
        }
    }

private:
    int NDIST_;
    std::vector<double> values_;
};

}  // namespace tabulator
