// The page with which a report begins.
#pragma once

#include <string_view>

#include "tabulator/reports/report.h"

namespace tabulator {

/// The cover of the factor and summary reports: whose case this is. `title` has 67 characters.
void BANNER_PAGE(Report& report, std::string_view title, const formats::RunInput& run);

}  // namespace tabulator
