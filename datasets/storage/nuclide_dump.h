// NUCLIDE.DMP, in which a user can look up what a run was told about each nuclide.
#pragma once

#include <string>

#include "datasets/model/dataset.h"

namespace datasets {

std::string nuclide_dump_text(const NuclideList& nuclides);

}  // namespace datasets
