// DEFAULT.DAT, which KESTA never writes, judged at Execute by the rules of the programs that read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datasets/model/dataset.h"

namespace datasets {

/// What of DEFAULT.DAT, or of the nuclide data that it goes with, would stop the run, said where the user
/// finds it.
struct BadParameter {
    std::string place;               ///< such as "DEFAULT.DAT, group ORGAN"
    std::vector<std::string> fault;  ///< lines short enough for a box
    std::string advice = "Correct DEFAULT.DAT, which serves every dataset.";
};

/// `text` in lines of whole words, short enough for a box.
std::vector<std::string> box_lines(const std::string& text);

/// Of DEFAULT.DAT in the root, which is the current directory, for a run of `dataset`, whose distances are
/// the run's own: every rule of default, TRAVEX and TALMEK.
std::optional<BadParameter> first_bad_parameter(const Dataset& dataset);

}  // namespace datasets
