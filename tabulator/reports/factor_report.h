// The FAC report: the conversion factors that the run used, a page for each nuclide.
#pragma once

#include "tabulator/model/factors.h"
#include "tabulator/reports/report.h"

namespace tabulator {

Report VALDRIX_REPORT(const formats::RunInput& run, const Factors& factors, ErrorFile& messages);

}  // namespace tabulator
