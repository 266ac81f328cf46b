/*
 * Writes the results part of the synopsis: the dose box of the front page, the maximally exposed
 * individual and, for population runs, the organ doses and the spread of risks. Radon runs take a
 * different path through both `INDIV_RESULTS` and `POP_RESULTS`: they show concentrations and
 * working levels and have no organ table. In other runs the organ table appears once, written by
 * one function or the other according to the kind of run. None of this begins a page, so the
 * caller does that first.
 */
#include "tabulator/reports/synopsis_results.h"

#include "tabulator/reports/summary_table.h"

namespace tabulator {
namespace {

// Indexed by a location's direction, so the order matters: it runs from north by way of west, with
// index 4 for west, 8 for south and 12 for east. The longest names have 15 letters, which is the
// width of the A15 fields.
constexpr formats::PerDirection<records::Text<15>> DIRECTION_NAMES = {
    "North",     "North Northwest", "Northwest", "West Northwest",  "West",      "West Southwest",
    "Southwest", "South Southwest", "South",     "South Southeast", "Southeast", "East Southeast",
    "East",      "East Northeast",  "Northeast", "North Northeast"};

// One label more than there are bounds, since the last range lies below the lowest bound. The
// labels are plain text and do not follow the bounds: a changed bound needs its label changed
// here, and an added one would leave an empty label at the end.
constexpr std::array<std::string_view, RISK_RANGE_BOUNDS.size() + 1> RISK_RANGE_LABELS = {
    "1.0E+00 TO 1.0E-01", "1.0E-01 TO 1.0E-02", "1.0E-02 TO 1.0E-03", "1.0E-03 TO 1.0E-04",
    "1.0E-04 TO 1.0E-05", "1.0E-05 TO 1.0E-06", " LESS THAN 1.0E-06"};

/// `layout` takes the distance and the direction's name.
void write_location(Report& report, const records::Layout& layout, const Individual& individual) {
    report.write(layout, individual.INDIV_DIST, DIRECTION_NAMES[individual.location.direction]);
}

// Prints nothing unless radon was excluded, so the organ and individual headings can call it in
// every case.
void write_radon_note(Report& report, const Assessment& assessment) {
    if (assessment.values.RADON_EXCLUDED()) {
        report.write("(T19,A)"_layout, RADON_EXCLUDED_NOTE);
    }
}

void write_radon_individual(Report& report, const Individual& individual) {
    report.write("(//23X,'RN-222 MAXIMALLY EXPOSED INDIVIDUAL')"_layout);
    write_location(report, "(//12X,'      Location Of The Individual:  ',I5,' Meters ',A15)"_layout,
                   individual);
    report.write("(12X,'     Radon Concentration (pCi/l):',1P,E10.2)"_layout, individual.INDIV_RADON_CONC);
    report.write("(12X,'Decay Product Concentration (WL):',1P,E10.2)"_layout, individual.INDIV_WL);
    report.write("(12X,'      Lifetime Fatal Cancer Risk:',1P,E10.2)"_layout, individual.INDIV_RISK);
}

void write_individual_organs(Report& report, const Assessment& assessment, const Doses& doses) {
    report.write("(///27X,'ORGAN DOSE EQUIVALENT SUMMARY')"_layout);
    write_radon_note(report, assessment);
    report.write(
        "(//27X,'                      Dose'/"
        "27X,'                   Equivalent'/"
        "27X,'Organ               (mrem/y)'/"
        "27X,'_____              __________'/)"_layout);
    write_lines(report, "(27X,A,T47,1P,E8.2)"_layout, Columns::individual, doses.by_row);
}

// Takes the same rows as `write_individual_organs`, but prints both figures of each, so the layout
// has a second number field at column 57.
void write_population_organs(Report& report, const Assessment& assessment, const Doses& doses) {
    report.write("(///26X,'ORGAN DOSE EQUIVALENT SUMMARY')"_layout);
    write_radon_note(report, assessment);
    report.write(
        "(//16X,'                   Selected            Collective'/"
        "16X,'                  Individual           Population'/"
        "16X,'Organ              (mrem/y)          (person-rem/y)'/"
        "16X,'_____             __________         ______________'/)"_layout);
    write_lines(report, "(16X,A,T36,1P,E8.2,T57,E8.2)"_layout, Columns::both, doses.by_row);
}

void NEW_RISK_FREQ_REPORT(Report& report, const std::vector<RiskRange>& distribution) {
    report.write("(///14X,'FREQUENCY DISTRIBUTION OF LIFETIME FATAL CANCER RISKS')"_layout);
    report.write(
        "(/T34,'Number of People  Deaths/Year   Deaths/Year'/"
        "T23,'Number of    In This Risk      In This',T66,'In This Risk'/"
        "T6,'Risk Range',T24,'People',T34,'Range Or Higher',T52,'Risk Range',T65,'Range Or Higher'/"
        "T6,10('_'),T23,9('_'),T34,16('_'),T52,11('_'),T65,15('_')/)"_layout);
    // Range and label are paired by position, so `distribution` must run from the highest risk to
    // the lowest and hold no more ranges than there are labels.
    for (std::size_t r = 0; r < distribution.size(); ++r) {
        const RiskRange& range = distribution[r];
        report.write("(1X,A18,T23,I8,T38,I8,T54,1P,E8.2,T68,E8.2)"_layout, RISK_RANGE_LABELS[r], range.people,
                     range.people_here_or_higher, range.deaths_per_year,
                     range.deaths_per_year_here_or_higher);
    }
}

}  // namespace

// The box is 25 columns wide from column 23, and the dose stands in columns 32 to 39, near its
// middle. The location goes below it.
void write_dose_box(Report& report, const Results& results) {
    report.write(
        "(//T23,'Effective Dose Equivalent'/T30,'(mrem/year)'/T23,25('_')//T32,1P,E8.2/T23,25('_'))"_layout,
        results.doses.effective_dose());
    write_location(report, "(//T10,'At This Location:',T29,I5,' Meters ',A15)"_layout, results.individual);
}

void INDIV_RESULTS(Report& report, const Assessment& assessment, const Results& results) {
    const Individual& individual = results.individual;
    // A radon run ends here with its own section, before the organ doses are considered.
    if (assessment.run.RADON_RUN) {
        write_radon_individual(report, individual);
        return;
    }
    report.write("(//27X,'MAXIMALLY EXPOSED INDIVIDUAL')"_layout);
    write_radon_note(report, assessment);
    write_location(report, "(//16X,'Location Of The Individual:  ',I5,' Meters ',A15)"_layout, individual);
    report.write("(16X,'Lifetime Fatal Cancer Risk:',1P,E10.2)"_layout, individual.INDIV_RISK);
    // In a population run `POP_RESULTS` prints the organ doses with the collective figures beside
    // them, so printing them here would give the table twice.
    if (!assessment.run.is_population_run()) {
        write_individual_organs(report, assessment, results.doses);
    }
}

void POP_RESULTS(Report& report, const Assessment& assessment, const Results& results) {
    if (!assessment.run.RADON_RUN) {
        write_population_organs(report, assessment, results.doses);
    }
    NEW_RISK_FREQ_REPORT(report, results.distribution);
    // The collective exposure comes after the distribution and takes its figure from the doses,
    // although the organ doses themselves were left out above.
    if (assessment.run.RADON_RUN) {
        report.write("(//T13,'Collective Exposure (Person Working Levels):',1P,E10.2)"_layout,
                     results.doses.working_level.collective);
    }
}

}  // namespace tabulator
