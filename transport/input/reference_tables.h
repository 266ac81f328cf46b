// The two tables that come with the suite and serve every run.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "transport/model/run.h"

namespace transport {

/// A DepletionTable in its own order, as (6E10.4).
inline constexpr std::string_view REFA_FILE = "REFA.DAT";

/// A direct-access file with two kinds of record, which the nuclide catalogue knows by their numbers:
///
///     an element   (20X,4E10.2)   FORAGE_UPTAKE, EDIBLE_UPTAKE, MILK_TRANSFER, MEAT_TRANSFER
///     a nuclide    (10X,E10.3)    DECAY_CONSTANT
inline constexpr std::string_view ALLRAD_FILE = "ALLRAD.DAT";
inline constexpr std::size_t ALLRAD_RECORD_LENGTH = 60;

// Both throw records::Failure, or formats::BadInput for a negative value or a record that is not there.
DepletionTable read_depletion_table();
std::vector<NuclideConstants> read_nuclide_constants(const std::vector<formats::Nuclide>& nuclides);

}  // namespace transport
