// What the dataset manager takes from a population file: its rings.
#pragma once

#include <optional>
#include <string_view>

#include "datasets/model/dataset.h"

namespace datasets {

/// The distances of a population run, from the text of its population file: the midpoints of the rings.
/// Nothing when the rings cannot be read, do not increase, or are too many or too far out for a run, and
/// when their count stands outside columns 68 and 69.
std::optional<Distances> read_population_distances(std::string_view text);

}  // namespace datasets
