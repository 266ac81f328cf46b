// The SUM report: the doses, the risks and the location tables.
#pragma once

#include "tabulator/model/results.h"
#include "tabulator/reports/report.h"

namespace tabulator {

/// Tells in `messages` of the location tables that had to be skipped.
Report write_summary_report(const Assessment& assessment, const Results& results, ErrorFile& messages);

// Its sections, each of which begins a page.
void DOSE_SUMMARY(Report& report, const Assessment& assessment, const Doses& doses);
void RISK_SUMMARY(Report& report, const Assessment& assessment, const Risks& risks);

}  // namespace tabulator
