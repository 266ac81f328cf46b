#pragma once

#include "library/table.h"

namespace library {

/// Writes ALLRAD.DAT, the factor database, and POINTER.DAT, the catalogue that points into both.
/// Datasets keep those record numbers, so a change that moves a record spoils every saved dataset.
void write_nuclide_files(const Table& nuclides, const Table& elements);

}  // namespace library
