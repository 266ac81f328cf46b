// The groups of pages that make up the general report.
#pragma once

#include "transport/model/exposures.h"
#include "transport/reports/report.h"

namespace transport {

/// Three pages of each nuclide's values, and one of the decay chains if there are any.
void write_nuclide_pages(Report& report, const Run& run);

/// The cattle and the crop area at every location.
void write_farm_pages(Report& report, const std::vector<int>& DIST, const FoodDistributions& farms);

/// Two pages of the values that hold for all nuclides.
void write_parameter_pages(Report& report, const Run& run, const FoodSupplies& food);

void write_radon_pages(Report& report, const formats::RunInput& input, const RadonExposure& radon);

}  // namespace transport
