// Population files (*.POP): the people around a site, on the polar grid.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "formats/grid.h"

namespace formats {

/// People by direction and ring. Rings beyond the last hold 0.
using PopulationGrid = PerDirection<std::array<float, MAX_DISTANCES>>;

struct Population {
    std::vector<float> POP_DIST;  ///< outer boundary of each ring, km
    PopulationGrid POP_GRID{};
};

/// Throws records::Failure, or BadInput for a number of rings outside 1 to 20, rings that do not
/// increase or are fewer than the run's `NDIST` distances, and a negative number of people.
Population read_population_file(int unit, std::string_view name, int NDIST);

}  // namespace formats
