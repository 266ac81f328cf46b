// Whether the physics of a run makes sense. Each check throws formats::BadInput for the first value that does
// not.
#pragma once

#include <string_view>

#include "transport/model/run.h"

namespace transport {

/// By the rules of TRAVEX and of TALMEK, each on what it reads: TRAVEX deletes the reports of both.
void check_run_input(const formats::RunInputs& input);

void check_wind(std::string_view file, const formats::WindStatistics<float>& wind);

}  // namespace transport
