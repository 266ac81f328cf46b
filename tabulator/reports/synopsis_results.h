// The sections of the synopsis that show results.
#pragma once

#include "tabulator/model/results.h"
#include "tabulator/reports/report.h"

namespace tabulator {

/// The individual's effective dose and location, for the front page.
void write_dose_box(Report& report, const Results& results);

void INDIV_RESULTS(Report& report, const Assessment& assessment, const Results& results);
void POP_RESULTS(Report& report, const Assessment& assessment, const Results& results);

}  // namespace tabulator
