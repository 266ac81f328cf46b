// What the dataset manager takes from a population file: its rings, once the file has been read as the
// batch programs read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datasets/model/dataset.h"

namespace datasets {

/// The distances of a population run, from the text of its population file `name`: the midpoints of the
/// rings. Throws records::Failure or formats::BadInput, naming the record and the columns, for a file that
/// TRAVEX or TALMEK would stop on, and formats::BadInput for rings too far out for the five digits of a
/// distance, or so close in that a midpoint is below 1 m and would end the run's distances early.
Distances read_population_distances(std::string_view name, std::string text);

/// Where a file that cannot run is wrong, and how: "MADEUP.POP, record 4, columns 1-10" and
/// "POP_GRID(1,1) is -5, but must not be negative".
struct PopulationFault {
    std::string place;
    std::string fault;
};

struct PopulationDistances {
    Distances distances;
    std::optional<PopulationFault> fault;  ///< where there are no distances
};

/// The same, with what would be thrown as the fault.
PopulationDistances population_distances(std::string_view name, std::string text);

}  // namespace datasets
