/*
 * Prints the chi/q tables, one nuclide after another, with a row for each direction and a column
 * for each distance. The distances are split into groups that fit the width of a page, and each
 * group is printed as a block with its own heading; a page may hold more than one block.
 */
#include "transport/reports/report.h"
#include "transport/reports/reports.h"

namespace transport {
namespace {

// The title is written only for a group that starts a page, so a later block on the same page has
// just its column heads.
void write_nuclide(Report& report, const formats::RunInput& input, const formats::NuclideName& name,
                   const PolarGrid<float>& chi_over_q) {
    for (const DistanceGroup& group : distance_groups(input.NDIST())) {
        if (group.starts_page) {
            report.new_page();
            report.write(
                "(//T24,'GROUND-LEVEL CHI/Q VALUES FOR ',A8/"
                "T17,'CHI/Q TOWARD INDICATED DIRECTION (SEC/CUBIC METER)')"_layout,
                name);
        }
        report.blank();
        report.column_heads("(T39,'Distance (meters)'/T7,A75//' Dir',7I11)"_layout, RULE_LINE,
                            group.of(input.DIST));
        // The same group cuts both the heading's distances and the row's values, which keeps them
        // in step. The columns line up because ' Dir' is four characters wide, like the blank and
        // A3 here, and both go on in fields of 11.
        for (int d = 0; d < NUM_DIRECTIONS; ++d) {
            report.write("(' ',A3,1P,7E11.3)"_layout, formats::DIRECTION_LABELS[d],
                         group.of(chi_over_q.toward(d)));
        }
    }
    report.end_table();
}

}  // namespace

void write_chiq_report(const Run& run, const NuclideGrids<float>& CHIQ_GRID) {
    Report report({"CHI", "CHIQ", "        C H I / Q   T A B L E S"}, run.input);
    for (int n = 0; n < run.input.NNUC(); ++n) {
        write_nuclide(report, run.input, run.input.nuclides[n].NUC_NAME, CHIQ_GRID[n]);
    }
    report.close();
}

}  // namespace transport
