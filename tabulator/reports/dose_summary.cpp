/*
 * Prints the dose summary on two pages: organs and pathways on the first, nuclides on the second.
 * Each table passes through write_table, which picks the one-column or two-column form from the
 * run and frames it with the radon lines. The layouts place text by absolute column, so headings
 * and figures line up only while their T positions agree.
 */
#include "tabulator/reports/summary_report.h"
#include "tabulator/reports/summary_table.h"

namespace tabulator {
namespace {

void write_two_columns(Report& report, std::string_view row_word, const SummaryTable& table) {
    report.write(
        "(//T35,'Selected',T55,'Collective'/T34,'Individual',T55,'Population'/"
        "T14,A,T35,'(mrem/y)',T53,'(person-rem/y)'/T14,A,T34,10('_'),T53,14('_')/)"_layout,
        row_word, underline(row_word));
    // The figures start at columns 35 and 56, centred under the rules drawn from 34 and 53. E8.2
    // with 1P fills its eight characters exactly, as in 1.23E-03.
    write_lines(report, "(T14,A,T35,1P,E8.2,T56,E8.2)"_layout, Columns::both, table);
}

void write_one_column(Report& report, std::string_view row_word, const SummaryTable& table) {
    report.write("(/T47,'Selected'/T46,'Individual'/T26,A,T47,'(mrem/y)'/T26,A,T46,10('_')/)"_layout,
                 row_word, underline(row_word));
    write_lines(report, "(T26,A,T47,1P,E8.2)"_layout, Columns::individual, table);
}

/// All that stands below a title.
void write_table(Report& report, const Assessment& assessment, std::string_view row_word,
                 const SummaryTable& table, const Figures& working_level) {
    const Columns columns = columns_of(assessment.run);
    if (assessment.values.RADON_EXCLUDED()) {
        report.write("(T19,A/)"_layout, RADON_EXCLUDED_NOTE);
    }
    if (columns == Columns::both) {
        write_two_columns(report, row_word, table);
    } else {
        write_one_column(report, row_word, table);
    }
    if (assessment.values.RADON_PRESENT) {
        // Follows each of the three tables when a radon record was stored. The layout must match
        // the columns: two figures at the table's own positions 35 and 56, or one at 47.
        write_line(report,
                   columns == Columns::both ? "(/T16,A//T35,1P,E8.2,T56,E8.2)"_layout
                                            : "(/T16,A//T47,1P,E8.2)"_layout,
                   columns, {"Radon Decay Product Concentration (working level)", working_level});
    }
}

}  // namespace

void DOSE_SUMMARY(Report& report, const Assessment& assessment, const Doses& doses) {
    report.new_page();
    report.write("(///T26,'ORGAN DOSE EQUIVALENT SUMMARY')"_layout);
    write_table(report, assessment, "Organ", doses.by_row, doses.working_level);
    report.write("(////T20,'PATHWAY EFFECTIVE DOSE EQUIVALENT SUMMARY')"_layout);
    write_table(report, assessment, "Pathway", doses.by_pathway, doses.working_level);
    // A radon record fills only the air and inhalation amounts, which this note explains below the
    // pathway table, where the other two would show.
    if (assessment.run.RADON_RUN) {
        report.write(
            "(/T16,'No Ground Surface Concentration or Ingestion Rate'/T30,'Exposures for RN-222')"_layout);
    }

    report.new_page();
    report.write("(///T20,'NUCLIDE EFFECTIVE DOSE EQUIVALENT SUMMARY')"_layout);
    write_table(report, assessment, assessment.run.is_population_run() ? "Nuclides" : "Nuclide",
                doses.by_nuclide, doses.working_level);
}

}  // namespace tabulator
