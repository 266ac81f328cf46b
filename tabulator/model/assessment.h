// The input of the model, gathered so that a phase takes one argument.
#pragma once

#include "formats/run_input.h"
#include "tabulator/model/factors.h"
#include "tabulator/model/location_values.h"
#include "tabulator/model/settings.h"

namespace tabulator {

/// A view of all the input from which doses and risks are worked out.
struct Assessment {
    const formats::RunInput& run;
    const Settings& settings;
    const Factors& factors;
    const LocationValues& values;
};

}  // namespace tabulator
