/*
 * Puts the summary report together in a fixed order: banner, doses, risks, then the location
 * tables in the order of the results. Tables that were skipped leave no trace in the report
 * itself; each gives one line in the error file instead, naming the nuclide or organ that was not
 * found.
 */
#include "tabulator/reports/summary_report.h"

#include "tabulator/reports/banner.h"
#include "tabulator/reports/grid_pages.h"

namespace tabulator {
namespace {

constexpr ReportKind SUMMARY_REPORT = {.extension = "SUM", .page_word = "SUMMARY", .unit = 16};

}  // namespace

Report write_summary_report(const Assessment& assessment, const Results& results, ErrorFile& messages) {
    const formats::RunInput& run = assessment.run;
    Report report(SUMMARY_REPORT, run.texts, messages);
    BANNER_PAGE(report, "D O S E   A N D   R I S K   E Q U I V A L E N T   S U M M A R I E S", run);
    DOSE_SUMMARY(report, assessment, results.doses);
    RISK_SUMMARY(report, assessment, results.risks);
    for (const LocationTable& table : results.by_location.tables) {
        write_location_table(report, run.DIST, table);
    }
    for (const auto& [unknown, name] : results.by_location.skipped) {
        messages.write("(1X,A,1X,A8,' IS NOT IN LIST. TABLE WILL BE SKIPPED.')"_layout,
                       unknown == SkippedTable::Unknown::nuclide ? "RADIONUCLIDE" : "ORGAN", name);
    }
    return report;
}

}  // namespace tabulator
