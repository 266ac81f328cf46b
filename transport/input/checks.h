// Whether the physics of a run makes sense. Each check throws formats::BadInput for the first value that does
// not.
#pragma once

#include <string_view>

#include "transport/model/run.h"

namespace transport {

void check_run_input(const formats::RunInput& input);

void check_wind(std::string_view file, const formats::WindStatistics<float>& wind);

/// A buoyant plume levels off only if the stable classes that occur have stable gradients.
void check_temperature_gradients(const Run& run);

}  // namespace transport
