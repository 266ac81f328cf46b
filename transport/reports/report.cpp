#include "transport/reports/report.h"

#include <algorithm>
#include <string>

#include "formats/report_files.h"
#include "formats/run_titles.h"

namespace transport {
namespace {

constexpr int REPORT_UNIT = 51;

/// By TRAVEX's own rule, which is not TALMEK's (see formats/report_files.h).
std::string REPORT_FILE_NAME(const ReportKind& kind, const formats::RunTexts& texts) {
    return formats::travex_report_name(texts.DATASET_FILE, kind.extension);
}

}  // namespace

Report::Report(const ReportKind& kind, const formats::RunInput& input)
    : file_(REPORT_UNIT, REPORT_FILE_NAME(kind, input.texts),
            {.carriage_control = records::CarriageControl::report}),
      run_date_(input.texts.RUN_DATE),
      page_word_(kind.page_word) {
    PRINT_BANNER_PAGE(kind, input);
}

void Report::PRINT_BANNER_PAGE(const ReportKind& kind, const formats::RunInput& input) {
    const formats::RunTexts& texts = input.texts;
    const auto second_line = [this](const records::Text<50>& line) {
        if (!line.is_blank()) {
            write("(T23,A50)"_layout, line);
        }
    };
    write("('1'///////T34,'K E S T A - P C'//T36,'Version 1.00'//T22,'KESTA Assessment Suite')"_layout);
    write("(//////T22,A40)"_layout, kind.title);
    write("(/T26,A31)"_layout, formats::ASSESSMENT_TITLE(input));
    write("(T31,A25)"_layout, texts.RUN_DATE);
    write("(///T12,'Facility:  ',A50)"_layout, texts.FACILITY);
    write("(T13,'Address:  ',A50)"_layout, texts.ADDRESS[0]);
    second_line(texts.ADDRESS[1]);
    write("(T16,'City:  ',A25)"_layout, texts.CITY);
    write("(T15,'State:  ',A2,T46,'Zip:  ',A10)"_layout, texts.STATE, texts.ZIP);
    write("(//T12,'Source Category:  ',A40)"_layout, texts.SOURCE_CATEGORY);
    write("(T16,'Source Type:  ',A5)"_layout, formats::SOURCE_TYPE_WORD(input));
    write("(T14,'Emission Year:  ',A4)"_layout, texts.EMISSION_YEAR);
    write("(//T12,'Comments:  ',A50)"_layout, texts.COMMENTS[0]);
    second_line(texts.COMMENTS[1]);
    write("(//T15,'Dataset Name:  ',A16)"_layout, texts.DATASET_NAME);
    write("(T15,'Dataset Date:  ',A25)"_layout, texts.DATASET_DATE);
    write("(T18,'Wind File:  ',A40)"_layout, texts.WIND_FILE);
    if (input.is_population_run()) {
        write("(T12,'Population File:  ',A40)"_layout, texts.POP_FILE);
    }
}

void Report::new_page() {
    constexpr int FIRST_THREE_DIGIT_PAGE = 100;
    ++page_;
    write("('1',A25,T74,A)"_layout, run_date_, page_word_);
    write(page_ < FIRST_THREE_DIGIT_PAGE ? "(T74,'Page ',I2)"_layout : "(T74,'Page ',I3)"_layout, page_);
}

void Report::rule() {
    write("(' ',A80)"_layout, RULE_LINE);
}

void Report::blank() {
    write("(' ')"_layout);
}

void Report::end_table() {
    blank();
    rule();
}

std::vector<DistanceGroup> distance_groups(int NDIST) {
    constexpr int DISTANCES_PER_GROUP = 7;
    constexpr int DISTANCES_PER_PAGE = 2 * DISTANCES_PER_GROUP;
    std::vector<DistanceGroup> groups;
    for (int first = 0; first < std::max(NDIST, 1); first += DISTANCES_PER_GROUP) {
        groups.push_back({.first = first,
                          .count = std::min(DISTANCES_PER_GROUP, NDIST - first),
                          .starts_page = first % DISTANCES_PER_PAGE == 0});
    }
    return groups;
}

}  // namespace transport
