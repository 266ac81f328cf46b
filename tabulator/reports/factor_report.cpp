/*
 * Builds the conversion factor report: a banner, a page of units, then a page for each nuclide
 * with its dose rate factors above its risk factors. The index `n` picks both the name from the
 * run's nuclides and the figures from the factor rows, so the two must keep the same order. Pages
 * are numbered as they are begun, so the order of the calls is the order of the report.
 */
#include "tabulator/reports/factor_report.h"

#include <algorithm>
#include <span>

#include "formats/intermediate_file.h"
#include "tabulator/reports/banner.h"

namespace tabulator {
namespace {

constexpr ReportKind FACTOR_REPORT = {.extension = "FAC", .page_word = "FACTOR", .unit = 14};

// The middle write hands three pairs of label and unit to a layout with room for one pair, so the
// layout is run through three times. Ingestion and inhalation share the `intake` unit.
void write_units(Report& report, std::string_view intake, std::string_view air, std::string_view ground) {
    report.write("(T11,'Pathway',T23,'Units'/T11,'_______',T23,'_____'/)"_layout);
    report.write("(T11,A,T23,A/)"_layout, "Ingestion", intake, "Inhalation", intake, "Immersion", air);
    report.write("(T11,A,T23,A)"_layout, "Surface", ground);
}

void UNITS_PAGE(Report& report) {
    report.new_page();
    report.write("(//T28,'DOSE AND RISK FACTOR UNITS'///)"_layout);
    report.write(
        "(T8,'The units for each type of dose rate conversion factor are'/"
        "T8,'shown below, by pathway:'/)"_layout);
    write_units(report, "millirem/picoCurie", "millirem-cubic centimeter/microCurie-year",
                "millirem-square centimeter/microCurie-year");
    report.write(
        "(//T8,'Risks for internal exposures (inhalation and ingestion) are the '/"
        "T8,'lifetime risk of premature death in a birth cohort of 100,000'/"
        "T8,'people for a 1 picoCurie/year intake rate, where the average'/"
        "T8,'lifetime is 70.7565 years. This is simplified to lifetime risk '/"
        "T8,'per 100,000 picoCuries.'//"
        "T8,'The units for each type of risk conversion factor are'/"
        "T8,'shown below, by pathway:'/)"_layout);
    write_units(report, "lifetime risk/100,000 picoCuries",
                "lifetime risk-cubic centimeter/100,000 picoCurie-years",
                "lifetime risk-square centimeter/100,000 picoCurie-years");
}

void write_heading(Report& report, std::string_view row_word) {
    report.write(
        "(T52,'Air',T64,'Ground'/T8,A,T21,'Ingestion',T35,'Inhalation',T49,'Immersion',T64,'Surface'/"
        "T8,'______',T21,'_________',T35,'__________',T49,'_________',T64,'_______'/)"_layout,
        row_word);
}

void write_rows(Report& report, std::span<const FactorRow> rows, int n) {
    for (const FactorRow& row : rows) {
        // The name fills columns 8 to 15, and each figure takes five blanks and nine columns. The
        // four figures so start in columns 21, 35, 49 and 63, in line with the headings of
        // `write_heading`.
        report.write("(T8,A8,4(5X,1P,E9.3))"_layout, row.name, row.factors[n]);
    }
}

void write_nuclide_page(Report& report, const formats::RunInput& run, const Factors& factors, int n) {
    report.new_page();
    report.write("(/T28,24('*')/T28,'*   NUCLIDE  ',A8,T51,'*'/T28,24('*')/)"_layout,
                 run.nuclides[n].NUC_NAME);
    report.write("(T26,'DOSE RATE CONVERSION FACTORS'/)"_layout);
    write_heading(report, "Organ");
    write_rows(report, factors.DRCF, n);
    // Settled once for the page, so that the dose half and the risk half either both show their
    // genetic rows or both leave them out.
    const bool shows_genetic_effects = run.GENETIC_EFFECTS && factors.has_genetic_effects();
    if (shows_genetic_effects) {
        report.write("(/T19,'GENETIC EFFECT DOSE RATE CONVERSION FACTORS'/)"_layout);
        write_rows(report, factors.GEN_DRCF, n);
    }
    report.write("(//T28,'RISK CONVERSION FACTORS'/)"_layout);
    write_heading(report, "Cancer");
    write_rows(report, factors.RISK1, n);
    if (shows_genetic_effects) {
        report.write("(/T22,'GENETIC EFFECT RISK CONVERSION FACTORS'/)"_layout);
        // `GEN_RISK` is one row and not a list, so it goes in as a span of length one.
        write_rows(report, {&factors.GEN_RISK, 1}, n);
    }
}

}  // namespace

Report VALDRIX_REPORT(const formats::RunInput& run, const Factors& factors, ErrorFile& messages) {
    Report report(FACTOR_REPORT, run.texts, messages);
    BANNER_PAGE(report, "  D O S E   A N D   R I S K   C O N V E R S I O N   F A C T O R S  ", run);
    UNITS_PAGE(report);
    for (int n = 0; n < run.NNUC(); ++n) {
        write_nuclide_page(report, run, factors, n);
    }
    // However often the name occurs, the line is printed once. No page is begun for it, so it
    // follows the last nuclide's rows.
    if (std::ranges::count(run.nuclides, formats::RADON, &formats::Nuclide::NUC_NAME) > 0) {
        report.write("(//T5,'RN-222 Working Level Calculations:  Risk Conversion Factor = ',1P,E8.2)"_layout,
                     factors.RNRISK);
    }
    return report;
}

}  // namespace tabulator
