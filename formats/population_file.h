// Population files (*.POP): the people around a site, on the polar grid.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/grid.h"
#include "records/failure.h"

namespace formats {

/// People by direction and ring. Rings beyond the last hold 0.
using PopulationGrid = PerDirection<std::array<float, MAX_DISTANCES>>;

struct Population {
    std::vector<float> POP_DIST;  ///< outer boundary of each ring, km
    PopulationGrid POP_GRID{};
};

/// Throws records::Failure, or BadInput for a number of rings outside 1 to 20, rings that do not
/// increase or are fewer than the run's `NDIST` distances, a negative number of people, people in a ring
/// beyond the file's number of rings, and a value that is not one number with a blank before it. BadInput
/// names the record and the columns of the value.
Population read_population_file(int unit, std::string_view name, int NDIST);
/// Reads `text`, whose records end with LF, as if it were the file `name`, by the same rules.
Population read_population_file(std::string_view name, std::string text, int NDIST);

/// Where the outer boundary of `ring` (from 0) stands in the file.
records::Place ring_place(std::string_view name, int ring);

}  // namespace formats
