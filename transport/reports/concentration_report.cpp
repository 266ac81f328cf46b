/*
 * Prints one line for each nuclide at each location, with its concentration in air and its
 * deposition rates. Pages are broken by counting the lines written, not by location or nuclide.
 */
#include "transport/reports/report.h"
#include "transport/reports/reports.h"

namespace transport {
namespace {

/// The line count (CON_LINE) runs from 13, after the page head, to 60.
constexpr int ROWS_PER_PAGE = 47;

void begin_page(Report& report, std::string_view air_unit) {
    report.new_page();
    report.write(
        "(/T23,'ESTIMATED RADIONUCLIDE CONCENTRATIONS'/"
        "T22,'AT VARIOUS LOCATIONS IN THE ENVIRONMENT')"_layout);
    // The unit fills the A field without a width, so the shorter and the longer label both fit as
    // they are.
    report.column_heads(
        "(T47,'Dry',T60,'Wet',T72,'Ground'/"
        "T34,'Air',T44,'Deposition',T57,'Deposition',T70,'Deposition'/"
        "T4,'Wind',T11,'Distance',T29,'Concentration',T47,'Rate',T60,'Rate',T73,'Rate'/"
        "T3,'Toward',T11,'(meters)',T21,'Nuclide',T32,A,T44,3('(pCi/cm2/s)',2X))"_layout,
        air_unit);
}

}  // namespace

void write_concentration_report(const Run& run, const NuclideGrids<ConcentrationRow>& table) {
    const formats::RunInput& input = run.input;
    // This picks the label only. The air values are printed unchanged, so the table must already
    // be in the matching unit.
    const std::string_view air_unit = run.RADON_PRESENT() ? "(pCi/L)" : "(pCi/m3)";
    Report report({"CON", "CONCEN", "C O N C E N T R A T I O N   T A B L E S"}, input);
    int rows = 0;
    for (const Location at : locations(input.NDIST())) {
        for (int n = 0; n < input.NNUC(); ++n) {
            // The count is tested before it goes up, so pages begin at rows 0, 47, 94 and so on,
            // and none begins if there are no rows. With 10 nuclides the second page starts at the
            // eighth nuclide of the fifth location, which stays readable because each line repeats
            // its direction and distance.
            if (rows++ % ROWS_PER_PAGE == 0) {
                begin_page(report, air_unit);
            }
            const ConcentrationRow& row = table[n][at];
            report.write("(T4,A3,T11,I6,T21,A8,T32,1P,E7.1,T45,E7.1,T58,E7.1,T71,E7.1)"_layout,
                         formats::DIRECTION_LABELS[at.direction], input.DIST[at.ring],
                         input.nuclides[n].NUC_NAME, row.air, row.dry, row.wet, row.ground);
        }
    }
    report.close();
}

}  // namespace transport
