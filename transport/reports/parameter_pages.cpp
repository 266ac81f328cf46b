/*
 * Prints the run's nuclide-independent input values as two pages of headed lists, in a report that
 * the caller has opened and that stays open afterwards. Both pages are built alike: a page head,
 * sections of labelled values, then the closing rule. All sections go through one pair of helpers
 * that hold the column positions, so labels and numbers line up across the pages. The values are
 * printed as they stand in the run, except one buildup time, which goes through a function first.
 */
#include <initializer_list>
#include <optional>

#include "transport/reports/general_pages.h"

namespace transport {
namespace {

/// A line under a heading. A label that goes on in the next line has no value of its own.
struct Line {
    std::string_view label;
    // Presence decides, not size: a value of 0 is printed as 0.00E+00, while an empty one leaves
    // the label alone on its line.
    std::optional<double> value;
};

// The list's array lives only until the caller's statement ends, which is enough because the lines
// are written before the return.
void write_lines(Report& report, std::initializer_list<Line> lines) {
    for (const Line& line : lines) {
        if (line.value) {
            // 1P puts one digit before the point, so 0.27 prints as 2.70E-01. That fills all eight
            // columns of the field, 69 to 76, and leaves no room for a minus sign.
            report.write("(T12,A,T69,1P,E8.2)"_layout, line.label, *line.value);
        } else {
            report.write("(T12,A)"_layout, line.label);
        }
    }
}

void write_section(Report& report, std::string_view heading, std::initializer_list<Line> lines) {
    // The two slashes leave two empty lines above the heading, which starts five columns to the
    // left of its lines.
    report.write("(//T7,A)"_layout, heading);
    write_lines(report, lines);
}

void begin_page(Report& report) {
    report.new_page();
    report.write("(//T19,'VALUES FOR RADIONUCLIDE-INDEPENDENT PARAMETERS')"_layout);
    report.rule();
}

void write_crop_page(Report& report, const PathwayParameters& p) {
    begin_page(report);
    write_section(report, "HUMAN INHALATION RATE", {{"Cubic centimeters/hr", p.BRTHRT}});
    write_section(report, "SOIL PARAMETERS",
                  {{"Effective surface density (kg/sq m, dry weight)"},  //
                   {"     (Assumes 15 cm plow layer)", p.P}});
    write_section(report, "BUILDUP TIMES",
                  {{"For activity in soil (years)", p.TSUBB},
                   {"For radionuclides deposited on ground/water (days)", BUILDUP_DAYS(p)}});
    write_section(report, "DELAY TIMES",
                  {{"Ingestion of pasture grass by animals (hr)", p.TSUBH1},
                   {"Ingestion of stored feed by animals (hr)", p.TSUBH2},
                   {"Ingestion of leafy vegetables by man (hr)", p.TSUBH3},
                   {"Ingestion of produce by man (hr)", p.TSUBH4},
                   {"Transport time from animal feed-milk-man (day)", p.TSUBF},
                   {"Time from slaughter to consumption (day)", p.TSUBS}});
    write_section(report, "WEATHERING", {{"Removal rate constant for physical loss (per hr)", p.LAMW}});
    write_section(report, "CROP EXPOSURE DURATION",
                  {{"Pasture grass (hr)", p.TSUBE1}, {"Crops/leafy vegetables (hr)", p.TSUBE2}});
    write_section(report, "AGRICULTURAL PRODUCTIVITY",
                  {{"Grass-cow-milk-man pathway (kg/sq m)", p.YSUBV1},
                   {"Produce/leafy veg for human consumption (kg/sq m)", p.YSUBV2}});
    write_section(report, "FALLOUT INTERCEPTION FRACTIONS", {{"Vegetables", p.R2}, {"Pasture", p.R1}});
    write_section(report, "GRAZING PARAMETERS",
                  {{"Fraction of year animals graze on pasture", p.FSUBP},
                   {"Fraction of daily feed that is pasture grass"},
                   {"     when animal grazes on pasture", p.FSUBS}});
    report.end_table();
}

void write_food_origins(Report& report, const Run& run, const FoodSupplies& food) {
    // The member pointer picks the same field from each of the three foods, so both tables keep
    // one order of rows.
    const auto write_each_food = [&](double FoodSupply::*share) {
        write_lines(report, {{"     Vegetables", food.vegetables.*share},
                             {"     Meat", food.meat.*share},
                             {"     Milk", food.milk.*share}});
    };
    write_section(report, "INGESTION RATIOS:", {{"IMMEDIATE SURROUNDING AREA/TOTAL WITHIN AREA"}});
    write_each_food(&FoodSupply::HOME_RATIO);

    // The list is empty because a note has to stand between this heading and its values, which
    // follow after the branch.
    write_section(report, "MINIMUM INGESTION FRACTIONS FROM OUTSIDE AREA", {});
    // The numbers printed below come from the same member either way. Only the note changes,
    // telling whether they are the fractions used or just lower limits.
    if (run.FIXED_FOOD_FRACTIONS()) {
        // The parenthesis hangs at T11 so that the text of both lines starts at T12, in line with
        // the labels.
        report.write(
            "(T11,'(Minimum fractions of food types from outside'/"
            "T12,'area listed below are actual fixed values.)')"_layout);
    } else {
        report.write(
            "(T11,'(Actual fractions of food types from outside area can'/"
            "T12,'be greater than the minimum fractions listed below.)')"_layout);
    }
    write_each_food(&FoodSupply::MIN_IMPORTED);
}

void write_diet_page(Report& report, const Run& run, const FoodSupplies& food) {
    const PathwayParameters& p = run.parameters;
    begin_page(report);
    write_section(report, "ANIMAL FEED CONSUMPTION FACTORS",
                  {{"Contaminated feed/forage (kg/day, dry weight)", p.QSUBF}});
    write_section(report, "DAIRY PRODUCTIVITY", {{"Milk production of cow (L/day)", p.VSUBM}});
    write_section(report, "MEAT ANIMAL SLAUGHTER PARAMETERS",
                  {{"Muscle mass of animal at slaughter (kg)", p.MSUBB},
                   {"Fraction of herd slaughtered (per day)", p.TAUBEF}});
    write_section(report, "DECONTAMINATION",
                  {{"Fraction of radioactivity retained after washing"},
                   {"     for leafy vegetables and produce", p.DD1}});
    write_section(report, "FRACTIONS GROWN IN GARDEN OF INTEREST",
                  {{"Produce ingested", p.FSUBG}, {"Leafy vegetables ingested", p.FSUBL}});
    write_food_origins(report, run, food);
    write_section(report, "HUMAN FOOD UTILIZATION FACTORS",
                  {{"Produce ingestion (kg/y)", p.UV},
                   {"Milk ingestion (L/y)", p.UM},
                   {"Meat ingestion (kg/y)", p.UF},
                   {"Leafy vegetable ingestion (kg/y)", p.UL}});
    write_section(
        report, "SWIMMING PARAMETERS",
        {{"Fraction of time spent swimming", p.USEFAC}, {"Dilution factor for water (cm)", p.DILFAC}});
    report.end_table();
}

}  // namespace

// The order of the calls sets the page numbers, as each page takes the next one from the report.
void write_parameter_pages(Report& report, const Run& run, const FoodSupplies& food) {
    write_crop_page(report, run.parameters);
    write_diet_page(report, run, food);
}

}  // namespace transport
