/*
 * Writes the weather report: a banner, a page with two wind speed tables, and a page with
 * stability frequencies and the general weather values. The statistics are stored by class and
 * then by direction but printed with one row for each direction, so a table row is first gathered
 * across the classes. Each table is framed by one call for its title and heads and one for the
 * closing rule.
 */
#include "transport/model/weather.h"
#include "transport/reports/report.h"
#include "transport/reports/reports.h"

namespace transport {
namespace {

using formats::DIRECTION_LABELS;
using Wind = formats::WindStatistics<float>;

PerClass<float> toward(int direction, const Wind::ByClassAndDirection& table) {
    PerClass<float> row{};
    for (std::size_t c = 0; c < row.size(); ++c) {
        row[c] = table[c][direction];
    }
    return row;
}

/// The title of a table and the heads of its columns, whose one field is their underline.
void begin_table(Report& report, const records::Layout& title, const records::Layout& heads) {
    report.write(title);
    // The field in the heads, A59 or A66, cuts the 80 characters of RULE_LINE to the width of the
    // class columns. A59 from T11 ends in column 69, just where the seventh speed ends: 6 + 7 * 9
    // = 69.
    report.column_heads(heads, RULE_LINE);
}

void write_speed_page(Report& report, const Wind& wind) {
    // Eight fields serve both tables: seven classes and the wind frequency. The second table
    // passes only seven values, and output stops at the first field that has none.
    const records::Layout& row = "(T4,A3,8(3X,F6.3))"_layout;
    report.new_page();
    begin_table(
        report, "(//T20,'HARMONIC AVERAGE WIND SPEEDS (WIND TOWARDS)')"_layout,
        "(T28,'Pasquill Stability Class'/T11,A59/T75,'Wind'/"
        "T4,'Dir',T13,'A        B        C        D        E        F        G',T72,'Frequency')"_layout);
    for (int d = 0; d < NUM_DIRECTIONS; ++d) {
        report.write(row, DIRECTION_LABELS[d], toward(d, wind.HARSPD), wind.DIRFRQ[d]);
    }
    report.end_table();

    begin_table(report, "(//T19,'ARITHMETIC AVERAGE WIND SPEEDS (WIND TOWARDS)')"_layout,
                "(T28,'Pasquill Stability Class'/T11,A59//"
                "T4,'Dir',T13,'A        B        C        D        E        F        G')"_layout);
    for (int d = 0; d < NUM_DIRECTIONS; ++d) {
        report.write(row, DIRECTION_LABELS[d], toward(d, wind.ARISPD));
    }
    report.end_table();
}

void write_stability_page(Report& report, const Run& run) {
    const records::Layout& row = "(T5,A3,7(3X,F7.4))"_layout;
    report.new_page();
    begin_table(report, "(//T21,'FREQUENCIES OF STABILITY CLASSES (WIND TOWARDS)')"_layout,
                "(T30,'Pasquill Stability Class'/T12,A66//"
                "T5,'Dir       A         B         C',T45,'D         E         F         G')"_layout);
    for (int d = 0; d < NUM_DIRECTIONS; ++d) {
        report.write(row, DIRECTION_LABELS[d], toward(d, run.wind.STBFRQ));
    }
    report.blank();
    report.write(row, "TOT", class_frequencies(run.wind));
    report.end_table();

    // Arguments are matched to fields by position, with TG filling the last three, for classes E
    // to G. Roughness length and measuring height are fixed text and take no argument.
    report.write(
        "(////T27,'ADDITIONAL WEATHER INFORMATION'//"
        "T22,'Average Air Temperature:',F7.1,' degrees C'/"
        "T46,F7.1,' K'/"
        "T32,'Precipitation:',F7.1,' cm/y'/"
        "T35,'Lid Height:',I7,' meters'/"
        "T21,'Surface Roughness Length:  0.010 meters'/"
        "T18,'Height Of Wind Measurements:   10.0 meters'/"
        "T27,'Average Wind Speed:',F7.3,' m/s'//"
        "T26,'Vertical Temperature Gradients:'/"
        "T29,'STABILITY E',F10.3,' k/m'/"
        "T29,'STABILITY F',F10.3,' k/m'/"
        "T29,'STABILITY G',F10.3,' k/m')"_layout,
        run.TEMPERATURE_C(), run.input.TEMPERATURE, run.input.PRECIPITATION, run.input.LID_HEIGHT,
        run.wind.AVGSPD, run.TG);
}

}  // namespace

void write_weather_report(const Run& run) {
    Report report({"WEA", "WEATHER", "        W E A T H E R   D A T A"}, run.input);
    write_speed_page(report, run.wind);
    write_stability_page(report, run);
    // close is what puts the report in place, so it must follow the last write.
    report.close();
}

}  // namespace transport
