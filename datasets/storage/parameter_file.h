// DEFAULT.DAT, which KESTA never writes, judged at Execute by the rules of the programs that read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datasets/model/dataset.h"

namespace datasets {

/// What of DEFAULT.DAT would stop the run, said where the user finds it.
struct BadParameter {
    std::string place;               ///< such as "DEFAULT.DAT, group ORGAN"
    std::vector<std::string> fault;  ///< lines short enough for a box
};

/// Of DEFAULT.DAT in the root, which is the current directory, for a run of `dataset`, whose distances are
/// the run's own: every rule of default, TRAVEX and TALMEK.
std::optional<BadParameter> first_bad_parameter(const Dataset& dataset);

}  // namespace datasets
