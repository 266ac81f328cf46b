// The nuclide data that a dataset's nuclides came from: each nuclide against its line of POINTER.DAT, and
// against the factor database that TALMEK will read with DEFAULT.DAT's organs and cancer sites.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "datasets/model/catalogue.h"
#include "datasets/model/dataset.h"
#include "datasets/storage/parameter_file.h"
#include "datasets/storage/run_values.h"

namespace datasets {

/// A nuclide of the list, or a file that the user must mend.
using NuclideDataFault = std::variant<BadField, BadParameter>;

/// The first nuclide of the dataset whose figures are not those of its line of the catalogue: they come from
/// another root, or the file was edited.
std::optional<BadField> first_nuclide_unlike_its_line(const Dataset& dataset, const Catalogue& catalogue);

/// Of the dataset, whose nuclides are their lines', whose INPUT.DAT would be `input_text` and whose
/// DEFAULT.DAT passed its rules, with the factor database in the current directory: what would stop the run,
/// or change its figures without a word.
std::optional<NuclideDataFault> first_factor_fault(const Catalogue& catalogue, const std::string& input_text);

}  // namespace datasets
