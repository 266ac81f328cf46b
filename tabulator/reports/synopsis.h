// The SYN report: the front page with the effective dose, the main results, and the input behind them.
#pragma once

#include "tabulator/input/front_page.h"
#include "tabulator/model/results.h"
#include "tabulator/reports/report.h"

namespace tabulator {

Report WRITE_SYNOPSIS_REPORT(const Assessment& assessment, const Results& results,
                             const FrontPage& front_page, ErrorFile& messages);

}  // namespace tabulator
