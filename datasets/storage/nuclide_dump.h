#pragma once

#include <string>

#include "datasets/model/dataset.h"

namespace datasets {

/// The text of NUCLIDE.DMP, in which a user can look up what a run was told about each nuclide.
std::string nuclide_dump_text(const NuclideList& nuclides);

}  // namespace datasets
