// The lines of the dose and risk summaries, in the summary report and in the synopsis.
#pragma once

#include <string_view>

#include "tabulator/model/summaries.h"
#include "tabulator/reports/report.h"

namespace tabulator {

enum class Columns { individual, collective, both };

/// Population runs show the collective figure beside the individual's.
Columns columns_of(const formats::RunInput& run);

/// `layout` takes the label, then one figure for each of the `columns`.
void write_line(Report& report, const records::Layout& layout, Columns columns, const SummaryLine& line);

/// Every line as `write_line` does it, the last one set apart.
void write_lines(Report& report, const records::Layout& layout, Columns columns, const SummaryTable& table);

/// As many underscores as `word` has letters.
std::string underline(std::string_view word);

inline constexpr std::string_view RADON_EXCLUDED_NOTE = "(RN-222 Working Level Calculations Excluded)";

}  // namespace tabulator
