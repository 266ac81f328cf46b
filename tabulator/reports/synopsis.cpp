/*
 * Assembles the synopsis: a front page around the dose box, the results, then the input sections,
 * which vary with whether the run is a radon or a population run.
 */
#include "tabulator/reports/synopsis.h"

#include "tabulator/reports/grid_pages.h"
#include "tabulator/reports/synopsis_input.h"
#include "tabulator/reports/synopsis_results.h"

namespace tabulator {
namespace {

constexpr ReportKind SYNOPSIS_REPORT = {.extension = "SYN", .page_word = "SYNOPSIS", .unit = 12};

/// A character in this column (from 1) of the line above the box means that the line holds text.
constexpr std::size_t TELLTALE_COLUMN = 16;

void write_front_page(Report& report, const FrontPage& front_page, const Results& results) {
    // Writes the page break directly and not through `new_page`, so the front page has no header
    // and is not counted: the results page after it is number 1.
    report.write("(' \f')"_layout);
    report.write("(A80)"_layout, front_page.above_box);
    // Text in the last line above the box would sit too close to it, so a blank line is added.
    // This reads `back()`, so `above_box` must not be empty.
    if (std::string_view(front_page.above_box.back())[TELLTALE_COLUMN - 1] != ' ') {
        report.empty_line();
    }
    write_dose_box(report, results);
    for (const FrontPage::Line& line : front_page.below_box) {
        report.write("(A80)"_layout, line);
    }
}

}  // namespace

Report WRITE_SYNOPSIS_REPORT(const Assessment& assessment, const Results& results,
                             const FrontPage& front_page, ErrorFile& messages) {
    const formats::RunInput& run = assessment.run;
    Report report(SYNOPSIS_REPORT, run.texts, messages);
    write_front_page(report, front_page, results);

    report.new_page(" \f", {.date_column = 1, .date_width = 24, .word_column = 72});
    INDIV_RESULTS(report, assessment, results);
    if (run.is_population_run()) {
        POP_RESULTS(report, assessment, results);
    }

    WRITE_NUC_INFO(report, run);
    W_SITE_INFO(report, run);
    WRITE_SOURCE_INFO(report, run);
    if (!run.RADON_RUN) {
        WRITE_AGRIDATA(report, run);
    }
    // A population run shows its distances as the headings of the population grid, so the plain
    // list is needed only for the others.
    if (run.is_population_run()) {
        WRITE_POP_ARRAY(report, run.DIST, assessment.values.POP_GRID);
    } else {
        write_distances(report, run);
    }
    return report;
}

}  // namespace tabulator
