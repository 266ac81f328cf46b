// TRAVEX: from the releases of a run to the activity in the air, on the ground and in the food around the
// site.
#include "formats/report_files.h"
#include "formats/run_control.h"
#include "records/batch_program.h"
#include "transport/input/read_run.h"
#include "transport/model/air_results.h"
#include "transport/model/exposures.h"
#include "transport/reports/reports.h"

namespace transport {
namespace {

/// The status is the last act. Should it fail, the results go too, so that TALMEK, run by hand, does not
/// take a run that stopped for a good one.
void report_success() {
    try {
        formats::report_travex_success();
    } catch (...) {
        remove_intermediate_file();
        throw;
    }
}

}  // namespace
}  // namespace transport

int main() {
    using namespace transport;
    return records::run_batch_program("TRAVEX", [] {
        // First of all: TALMEK takes TRAVEX.TMP with whatever INPUT.DAT holds, so a TRAVEX that stops for any
        // reason, a killed one too, must leave it no results of an earlier run.
        remove_intermediate_file();
        formats::check_travex_status_file();
        const Run run = read_run();
        const AirResults air = CONCEN(run);
        const Exposures exposures = DOSEN(run, air.grids);

        // Only now is a report touched, so a run that fails on its input leaves the old reports whole. Then
        // the old reports go, TALMEK's too, so that every report that is left comes from this run, even
        // when the disk fills up, TRAVEX is killed, TALMEK fails or the run no longer asks for CON or CHI.
        formats::remove_all_reports(run.input.texts.DATASET_FILE);
        write_general_report(run, exposures);
        write_weather_report(run);
        if (run.input.CONC_TABLE) {
            write_concentration_report(run, air.concentration_table);
        }
        if (run.input.CHIQ_TABLE) {
            write_chiq_report(run, air.CHIQ_GRID);
        }
        write_intermediate_file(run, exposures);
        report_success();
    });
}
