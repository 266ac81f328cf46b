// The list boxes from which files, states and nuclides are chosen. After Esc, or a failure and its box,
// what was to be chosen stays as it was.
#pragma once

#include <optional>
#include <string>

#include "datasets/model/catalogue.h"
#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"

namespace datasets {

void choose_wind(const Root& root, FileStem& wind_file);
void choose_pop(const Root& root, FileStem& population_file);

/// The state brings its code and its agricultural defaults with it.
void choose_state(Dataset& dataset);

struct ChosenNuclide {
    Catalogue catalogue;
    int index;  ///< in the catalogue
    std::string name;
};

std::optional<ChosenNuclide> choose_nuclide();

}  // namespace datasets
