// The eight entry screens. Each draws itself, runs until the user leaves it, and gives the key that did
// so: a screen key, or Enter for a step past its last field.
#pragma once

#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"
#include "toolkit/keyboard.h"

namespace datasets {

/// These five begin in `field`, and leave in it the number of the field where the user was last.
toolkit::Key facility_screen(Dataset& dataset, int& field);
toolkit::Key run_screen(RunInformation& run, const Root& root, int& field);
toolkit::Key weather_screen(Dataset& dataset, const Root& root, int& field);
toolkit::Key source_screen(SourceData& sources, int& field);
/// Cannot be left while entered fractions do not sum to one.
toolkit::Key agriculture_screen(AgriculturalData& agriculture, int& field);

/// `cursor` is a position in the list. One that lies outside it is brought back in.
toolkit::Key radionuclide_list_screen(Dataset& dataset, int& cursor);
toolkit::Key release_data_screen(Dataset& dataset);
toolkit::Key size_class_screen(Dataset& dataset);

}  // namespace datasets
