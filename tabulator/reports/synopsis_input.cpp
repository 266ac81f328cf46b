/*
 * Prints the run's input for the synopsis: emissions, site, sources, farming data and distances.
 * Most sections simply continue the current page, and only the emissions and source sections may
 * begin a new one. Tables with a column for each source either get a layout built for the number
 * of sources or use a fixed layout with room for six, which ends when the values run out. The
 * columns follow the order of `run.sources` throughout.
 */
#include "tabulator/reports/synopsis_input.h"

#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "tabulator/model/whole_numbers.h"

namespace tabulator {
namespace {

using formats::FoodFractions;
using formats::RunInput;
using formats::Source;

// These serve twice: as the source numbers in the headings, and as the repeat count that
// `for_sources` puts into a layout.
constexpr std::array<char, formats::MAX_SOURCES> DIGITS = {'1', '2', '3', '4', '5', '6'};
constexpr formats::PerClass<char> STABILITY_CLASSES = {'A', 'B', 'C', 'D', 'E', 'F', 'G'};

std::span<const char> source_numbers(const RunInput& run) {
    return std::span(DIGITS).first(run.sources.size());
}

// `value` names the member to collect, so one function serves heights, diameters, areas and the
// rest.
std::vector<float> of_each_source(const RunInput& run, float Source::*value) {
    std::vector<float> values;
    values.reserve(run.sources.size());
    for (const Source& source : run.sources) {
        values.push_back(source.*value);
    }
    return values;
}

/// The layout whose repeat count, written ? in `notation`, is the number of sources.
records::Layout for_sources(const RunInput& run, std::string notation) {
    // The last source number is also the count: with three sources, ?('Source',2X) becomes
    // 3('Source',2X). The notation must contain a ?, only the first one is replaced, and there
    // must be at least one source. A count is a single character here.
    notation[notation.find('?')] = source_numbers(run).back();
    return records::Layout(notation);
}

void write_class_heading(Report& report) {
    report.write("(T3,'Pasquill Cat:',2X,7(4X,A1,3X)/T18,7(1X,'_______')/)"_layout, STABILITY_CLASSES);
}

// Buoyant and momentum rise have a value for each source and stand under the source numbers
// already printed. Fixed and zero rise have a value for each stability class, so they need a
// heading of their own first.
void write_plume_rise(Report& report, const RunInput& run) {
    report.write("(/T5,'Plume Rise')"_layout);
    switch (run.PLUME_RISE_TYPE) {
        case formats::PlumeRiseType::buoyant:
            report.write("(T7,'Buoyant (cal/s):',2X,6(1X,1P,E8.2))"_layout,
                         of_each_source(run, &Source::HEAT_RELEASE));
            report.write("(T3,'(Heat Release Rate)')"_layout);
            break;
        case formats::PlumeRiseType::momentum:
            report.write("(T8,'Momentum (m/s):',2X,6(1X,1P,E8.2))"_layout,
                         of_each_source(run, &Source::EXIT_VELOCITY));
            report.write("(T8,'(Exit Velocity)')"_layout);
            break;
        case formats::PlumeRiseType::fixed:
            write_class_heading(report);
            report.write("(T6,'Fixed (m):',2X,7(1X,1P,E7.1))"_layout, run.FIXED_RISE);
            report.write("(T3,'(Fixed Rise)')"_layout);
            break;
        case formats::PlumeRiseType::zero:
            write_class_heading(report);
            report.write("(T11,'Zero:',1X,7(4X,F4.2))"_layout, run.FIXED_RISE);
            break;
    }
}

// `fraction` picks the same member from each of the three foods, so a call prints one row of the
// table.
void write_fractions(Report& report, std::string_view label, const formats::FoodData& food,
                     float FoodFractions::*fraction) {
    report.write("(10X,A30,6X,F5.3,5X,F5.3,4X,F5.3)"_layout, label, food.vegetables.*fraction,
                 food.milk.*fraction, food.meat.*fraction);
}

}  // namespace

void WRITE_NUC_INFO(Report& report, const RunInput& run) {
    // In a radon run the emissions follow the results on the same page.
    if (!run.RADON_RUN) {
        report.new_page();
    }
    report.write("(//18X,'RADIONUCLIDE EMISSIONS DURING THE YEAR ',A4/)"_layout, run.texts.EMISSION_YEAR);
    report.write(for_sources(run, "(T24,?('Source',2X))"));
    report.write(for_sources(run, "(T26,?('#',A1,6X),1X,'TOTAL')"), source_numbers(run));
    report.write(for_sources(run, "('Nuclide  Class  Size',4X,?('Ci/y',4X),2X,'Ci/y')"));
    report.write(for_sources(run, "('_______  _____  ____',3X,?('_______',1X),2X,'_______'/)"));
    // Each source takes eight columns from column 24 on, in the headings as well as here. With two
    // sources the rates start in columns 24 and 32, and the total in column 42.
    const records::Layout line = for_sources(run, "(A8,3X,A1,4X,F4.2,3X,?(1PE7.1,1X),2X,1PE7.1)");
    for (const formats::Nuclide& nuclide : run.nuclides) {
        const std::vector<float>& rates = nuclide.RELEASE_RATE;
        // The rates fill the fields in order, so there must be one for each source; with fewer,
        // the total would land in a source's column. The start value 0.0 makes the sum run in
        // double although the rates are float.
        report.write(line, nuclide.NUC_NAME, nuclide.CLEARANCE_CLASS, nuclide.PARTICLE_SIZE, rates,
                     std::accumulate(rates.begin(), rates.end(), 0.0));
    }
}

void W_SITE_INFO(Report& report, const RunInput& run) {
    report.write("(///30X,'SITE INFORMATION'/)"_layout);
    report.write("(26X,'Temperature:',4X,I3,' degrees C')"_layout, TEMP_CELSIUS(run));
    report.write("(24X,'Precipitation:',4X,I3,' cm/y')"_layout, PRECIP_CM(run));
    report.write("(24X,'Mixing Height:',2X,I5,' m')"_layout, run.LID_HEIGHT);
}

void WRITE_SOURCE_INFO(Report& report, const RunInput& run) {
    // Only an individual radon run goes on without a break. As it also skips the break before the
    // emissions, its results and input all run on from one page header.
    if (run.is_population_run() || !run.RADON_RUN) {
        report.new_page();
    }
    report.write("(//31X,'SOURCE INFORMATION'//)"_layout);
    report.write("(T9,'Source Number:',2X,6(5X,A1,3X))"_layout, source_numbers(run));
    report.write(for_sources(run, "(25X,?('________',1X)/)"));
    const std::vector<float> heights = of_each_source(run, &Source::HEIGHT);
    // Stacks are described by their diameter and other sources by their area. The height fields
    // differ in precision of width only: 2X,F7.2 and 3X,F6.2 both take nine columns, as the source
    // numbers do.
    if (run.SOURCE_TYPE == formats::SourceType::stack) {
        report.write("(T6,'Stack Height (m):',2X,6(2X,F7.2))"_layout, heights);
        report.write("(T10,'Diameter (m):',2X,6(3X,F6.2))"_layout, of_each_source(run, &Source::DIAMETER));
    } else {
        report.write("(T5,'Source Height (m):',2X,6(3X,F6.2))"_layout, heights);
        report.write("(T11,'Area (sq m):',2X,6(1X,1P,E8.2))"_layout,
                     of_each_source(run, &Source::SOURCE_AREA));
    }
    write_plume_rise(report, run);
}

void WRITE_AGRIDATA(Report& report, const RunInput& run) {
    const formats::FoodData& food = run.food;
    report.write("(///31X,'AGRICULTURAL DATA')"_layout);
    report.write("(/43X,'Vegetable    Milk     Meat'/43X,'_________    ____     ____'/)"_layout);
    write_fractions(report, "Fraction Home Produced:", food, &FoodFractions::FRAC_HOME);
    write_fractions(report, "Fraction From Assessment Area:", food, &FoodFractions::FRAC_AREA);
    write_fractions(report, "Fraction Imported:", food, &FoodFractions::FRAC_IMPORTED);
    // Cattle densities and cultivated land are shown for population runs alone; other runs get a
    // note in their place.
    if (run.is_population_run()) {
        report.write("(//25X,'Beef Cattle Density:',4X,1P,E8.2)"_layout, food.BEEF_DENSITY);
        report.write("(25X,'Milk Cattle Density:',4X,1P,E8.2)"_layout, food.MILK_DENSITY);
        report.write("(18X,'Land Fraction Cultivated'/25X,'for Vegetable Crops:',4X,1P,E8.2)"_layout,
                     food.VEG_FRACTION);
    } else {
        report.write(
            "(//19X,'Food Arrays were not generated for this run.'/30X,'Default Values used.')"_layout);
    }
}

void write_distances(Report& report, const RunInput& run) {
    // The layout has room for twenty distances, ten to a line.
    report.write(
        "(//16X,'DISTANCES USED FOR MAXIMUM INDIVIDUAL ASSESSMENT'///6X,10(2X,I5)/6X,10(2X,I5))"_layout,
        run.DIST);
}

}  // namespace tabulator
