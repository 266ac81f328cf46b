/*
 * Writes the risk part of the summary: tables by cancer, by pathway and by nuclide, with radon
 * blocks and a genetic table where they apply. `RISK_SUMMARY` decides once which columns the run
 * shows and passes that choice down, and each helper picks the layout with as many figure fields
 * as `write_line` will fill. The helpers for the tables and the radon block begin no page, so the
 * page breaks are settled in `RISK_SUMMARY`, except that the nuclide title brings its own.
 */
#include "tabulator/reports/summary_report.h"
#include "tabulator/reports/summary_table.h"

namespace tabulator {
namespace {

// `rule` is the line of underscores under `row_word`, and the caller supplies both. The heading
// and the line layout of a branch share their tab positions, so a column has to be moved in both.
void write_table(Report& report, Columns columns, std::string_view row_word, std::string_view rule,
                 const SummaryTable& table) {
    if (columns == Columns::both) {
        report.write(
            "(//T53,'Total Collective'/T29,'Selected Individual',T53,'Population Fatal'/"
            "T31,'Total Lifetime',T55,'Cancer Risk'/T15,A,T30,'Fatal Cancer Risk',T56,'(Deaths/y)'/"
            "T15,A,T29,19('_'),T53,16('_')/)"_layout,
            row_word, rule);
        write_lines(report, "(T15,A,T35,1P,E8.2,T57,E8.2)"_layout, columns, table);
    } else {
        report.write(
            "(//T41,'Selected Individual'/T43,'Total Lifetime'/T22,A,T41,'Fatal Cancer Risk'/"
            "T22,A,T41,19('_')/)"_layout,
            row_word, rule);
        write_lines(report, "(T22,A,T47,1P,E8.2)"_layout, columns, table);
    }
}

// The two lines go through `write_line` one by one, because each layout carries a row heading of
// its own above the label.
void write_radon_block(Report& report, Columns columns, const Risks& risks) {
    const SummaryLine lung = {"Lung Exposure", risks.radon_progeny};
    const SummaryLine all = {"All Exposures", risks.all_exposures};
    if (columns == Columns::both) {
        report.write(
            "(//T56,'Collective'/T35,'Selected',T56,'Population'/T34,'Individual',T56,'Cancer Risk'/"
            "T34,'Cancer Risk',T56,'(Deaths/y)'/T34,11('_'),T56,11('_'))"_layout);
        write_line(report, "(T13,'Radon Decay Product'/T15,A,T35,1P,E8.2,T57,E8.2)"_layout, columns, lung);
        write_line(report, "(/T13,'Total Fatal Risk'/T15,A,T35,1P,E8.2,T57,E8.2)"_layout, columns, all);
    } else {
        report.write("(//T41,'Selected Individual'/T45,'Cancer Risk'/T41,19('_'))"_layout);
        write_line(report, "(/T20,'Radon Decay Product'/T20,A,T47,1P,E8.2)"_layout, columns, lung);
        write_line(report, "(/T20,'Total Fatal Risk'/T20,A,T47,1P,E8.2)"_layout, columns, all);
    }
}

void write_genetic_summary(Report& report, const SummaryTable& table) {
    report.write("(///T26,'PATHWAY GENETIC RISK SUMMARY'/T28,'(Collective Population)')"_layout);
    report.write("(//T46,'Genetic Risk'/T22,'Pathway',T45,'(person-rem/y)'/T22,7('_'),T45,14('_')/)"_layout);
    // The table has one figure column, and `Columns::collective` fills it with the second figure
    // of each line.
    write_lines(report, "(T22,A,T47,1P,E8.2)"_layout, Columns::collective, table);
}

void write_nuclide_title(Report& report) {
    report.new_page();
    report.write("(//T31,'NUCLIDE RISK SUMMARY')"_layout);
}

}  // namespace

// The page count depends on the run. A population run with genetic effects but no radon takes
// three pages: cancer with pathway, genetic, nuclide. With radon it takes four: cancer, pathway
// with genetic, nuclide, and the nuclide continuation that holds the last radon block.
void RISK_SUMMARY(Report& report, const Assessment& assessment, const Risks& risks) {
    const Columns columns = columns_of(assessment.run);
    const bool is_population_run = assessment.run.is_population_run();
    // The radon blocks take room, and so move the page breaks.
    const bool RADON_PRESENT = assessment.values.RADON_PRESENT;

    report.new_page();
    report.write("(///T30,'CANCER RISK SUMMARY')"_layout);
    write_table(report, columns, "Cancer", "______", risks.by_row);
    if (RADON_PRESENT) {
        write_radon_block(report, columns, risks);
        report.new_page();
    }

    report.write("(///T30,'PATHWAY RISK SUMMARY')"_layout);
    write_table(report, columns, "Pathway", is_population_run ? "_______" : "______", risks.by_pathway);
    if (RADON_PRESENT) {
        write_radon_block(report, columns, risks);
    }
    if (is_population_run && assessment.factors.has_genetic_effects()) {
        // With radon the pathway table already stands on a page of its own, and the genetic table
        // follows it there.
        if (!RADON_PRESENT) {
            report.new_page();
        }
        write_genetic_summary(report, risks.genetic_by_pathway);
    }

    write_nuclide_title(report);
    write_table(report, columns, "Nuclide", "_______", risks.by_nuclide);
    if (RADON_PRESENT) {
        if (is_population_run) {
            write_nuclide_title(report);
            report.write("(T35,'(Continued)')"_layout);
        }
        write_radon_block(report, columns, risks);
    }
}

}  // namespace tabulator
