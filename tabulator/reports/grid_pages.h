// Pages with a value for every location: a line for each direction, in blocks of seven distances.
// Two blocks share a page, and the third has the next.
#pragma once

#include <span>

#include "tabulator/model/location_tables.h"
#include "tabulator/reports/report.h"

namespace tabulator {

void write_location_table(Report& report, std::span<const int> DIST, const LocationTable& table);

void WRITE_POP_ARRAY(Report& report, std::span<const int> DIST, const Grid& POP_GRID);

}  // namespace tabulator
