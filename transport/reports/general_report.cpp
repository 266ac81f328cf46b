#include "transport/reports/general_pages.h"
#include "transport/reports/reports.h"

namespace transport {

void write_general_report(const Run& run, const Exposures& exposures) {
    // The parameter pages and the radon pages are sections of their own, each set off by one more line end.
    Report report({"GEN", "GENERAL", "        G E N E R A L   D A T A"}, run.input);
    write_nuclide_pages(report, run);
    if (run.has_food_distributions()) {
        write_farm_pages(report, run.input.DIST, exposures.farms);
    }
    report.blank();
    write_parameter_pages(report, run, exposures.food);
    const bool has_radon_section =
        exposures.radon && (run.input.NDIST() > 0 || run.input.is_population_run());
    if (has_radon_section) {
        report.blank();
        write_radon_pages(report, run.input, *exposures.radon);
    }
    report.close();
}

}  // namespace transport
