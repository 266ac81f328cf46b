// The sections of the synopsis that repeat the run's input.
#pragma once

#include "tabulator/reports/report.h"

namespace tabulator {

void WRITE_NUC_INFO(Report& report, const formats::RunInput& run);
void W_SITE_INFO(Report& report, const formats::RunInput& run);
void WRITE_SOURCE_INFO(Report& report, const formats::RunInput& run);
void WRITE_AGRIDATA(Report& report, const formats::RunInput& run);
void write_distances(Report& report, const formats::RunInput& run);

}  // namespace tabulator
