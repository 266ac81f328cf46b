// TRAVEX's groups of DEFAULT.DAT. A variable that its group leaves out is 0.
#pragma once

#include "formats/file_names.h"
#include "transport/model/run.h"

namespace transport {

using formats::DEFAULT_FILE;

/// The group METE, wherever it stands. Throws records::Failure.
TemperatureGradients read_temperature_gradients();

/// The groups USAG, POOL and AGDT, which must stand in that order. Throws records::Failure, or
/// formats::BadInput for a negative value and for a 0 that the model would divide by.
PathwayParameters read_pathway_parameters();

}  // namespace transport
