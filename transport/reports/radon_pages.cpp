/*
 * Prints the radon progeny table, one row for each location, with a fresh page head every 45 rows
 * and, in a population run, the collective exposure below it.
 */
#include "transport/reports/general_pages.h"

namespace transport {
namespace {

/// The line count (RADON_LINE) runs from 13, after the page head, to 58, where the table is closed.
constexpr int ROWS_PER_PAGE = 45;

void begin_page(Report& report) {
    report.new_page();
    report.write(
        "(//T18,'EXPOSURE LEVELS FOR SHORT-LIFE PROGENY OF RN-222'/"
        "T22,'AT VARIOUS LOCATIONS IN THE ENVIRONMENT')"_layout);
    report.column_heads(
        "(T32,'Exposure Level       Adjusted          Adjusted'/"
        "T5,'Wind       Distance         (Person WL)',T51,'Equilibrium         Exposure'/"
        "T4,'Toward      (Meters)          (.7 EQF)',T53,'Fraction            Level')"_layout);
}

}  // namespace

void write_radon_pages(Report& report, const formats::RunInput& input, const RadonExposure& radon) {
    int rows = 0;
    for (const Location at : locations(input.NDIST())) {
        // Tested before a row is written, at rows 0, 45 and 90, so a page is begun only when there
        // is a row to put on it.
        if (rows % ROWS_PER_PAGE == 0) {
            begin_page(report);
        }
        // 0P is needed because a scale factor stays in force: under 1P, F7.2 would print a
        // fraction of 0.70 as 7.00. The fraction goes by ring alone, the other two results by
        // direction as well.
        report.write("(T5,A3,T15,I7,T33,1P,E10.3,T52,0P,F7.2,T69,1P,E10.3)"_layout,
                     formats::DIRECTION_LABELS[at.direction], input.DIST[at.ring],
                     radon.ADJUSTED_EXPOSURE[at], radon.EQUIL_FRACTION[at.ring], radon.WORKING_LEVEL[at]);
        if (++rows % ROWS_PER_PAGE == 0) {
            report.end_table();
        }
    }
    if (input.is_population_run()) {
        report.write("(/T23,'COLLECTIVE EXPOSURE LEVELS: ',1P,E10.3)"_layout, radon.COLLECTIVE_EXPOSURE);
    }
}

}  // namespace transport
