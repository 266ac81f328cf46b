// TALMEK: turns what TRAVEX found at each location into doses and risks, and writes three reports.

#include <vector>

#include "formats/report_files.h"
#include "formats/run_control.h"
#include "records/batch_program.h"
#include "tabulator/error_file.h"
#include "tabulator/input/factor_database.h"
#include "tabulator/input/front_page.h"
#include "tabulator/input/location_files.h"
#include "tabulator/input/run_files.h"
#include "tabulator/model/results.h"
#include "tabulator/reports/factor_report.h"
#include "tabulator/reports/summary_report.h"
#include "tabulator/reports/synopsis.h"

namespace tabulator {
namespace {

void tabulate(ErrorFile& messages) {
    const formats::RunInput run = READ_INPUT();
    const Settings settings = read_settings(run);
    const FrontPage front_page = read_front_page();
    const Factors factors = READ_VALDRIX(run, settings, messages);
    const LocationValues values = read_location_values(run);

    const Assessment assessment{run, settings, factors, values};
    const Results results = assess(assessment);

    std::vector<Report> reports;
    if (run.FACTOR_REPORT) {
        reports.push_back(VALDRIX_REPORT(run, factors, messages));
    }
    reports.push_back(write_summary_report(assessment, results, messages));
    reports.push_back(WRITE_SYNOPSIS_REPORT(assessment, results, front_page, messages));

    // Only now, when no input can fail any more, do the last run's reports give way: all three, so that a
    // FAC that this run does not ask for goes too, and a run that fails in the middle leaves none of them.
    formats::remove_talmek_reports(run.texts.DATASET_FILE);
    for (Report& report : reports) {
        report.close();
    }
    delete_front_page();
    messages.save();
    formats::report_talmek_success();
}

}  // namespace
}  // namespace tabulator

int main() {
    return records::run_batch_program("TALMEK", [] { tabulator::with_error_file(tabulator::tabulate); });
}
