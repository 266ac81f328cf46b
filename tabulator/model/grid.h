// Values over the polar grid around the site.
#pragma once

#include <numeric>
#include <vector>

#include "formats/grid.h"
#include "tabulator/model/settings.h"

namespace tabulator {

/// A number for each location in use, kept in the order of formats::locations.
class Grid {
public:
    explicit Grid(int NDIST, double value = 0)
        : NDIST_(NDIST), values_(formats::NUM_DIRECTIONS * NDIST, value) {}

    int NDIST() const { return NDIST_; }
    int NLOC() const { return static_cast<int>(values_.size()); }
    Location location(int index) const { return formats::location_at(index, NDIST_); }

    double& operator[](int index) { return values_[index]; }
    double operator[](int index) const { return values_[index]; }
    double operator[](Location at) const { return values_[formats::location_index(at, NDIST_)]; }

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
