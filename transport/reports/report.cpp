/*
 * Opens a report file, writes its banner page, and supplies the headers, rules and blank lines
 * between which callers put their tables. The constructor does the opening and the banner, so a
 * report is ready for its first numbered page at once. It also keeps the run date and the page
 * word, which each later header needs. Separately, distances are cut into groups narrow enough to
 * stand side by side.
 */
#include "transport/reports/report.h"

#include <algorithm>
#include <string>

#include "formats/banner.h"
#include "formats/report_files.h"

namespace transport {
namespace {

constexpr int REPORT_UNIT = 51;

// TRAVEX's columns, which are not TALMEK's: its banner prints "Zip:" further right, leaves out a blank
// second line and gives the dates all their 25 characters; its header puts the date in the first column.
constexpr formats::BannerForm BANNER_FORM = {.suite_indent = 20,
                                             .title_indent = 20,
                                             .assessment_width = 31,
                                             .date_indent = 29,
                                             .date_width = 25,
                                             .zip_column = 45,
                                             .source_type_width = 5,
                                             .omits_blank_second_lines = true};
constexpr formats::PageHeaderForm PAGE_HEADER_FORM = {
    .date_column = 1, .date_width = 25, .word_column = 73, .widens_page_number = true};

/// By TRAVEX's own rule, which is not TALMEK's (see formats/report_files.h).
std::string REPORT_FILE_NAME(const ReportKind& kind, const formats::RunTexts& texts) {
    return formats::travex_report_name(texts.DATASET_FILE, kind.extension);
}

}  // namespace

// page_word_ is a view, so the text behind kind.page_word must outlive the report, though kind
// itself may be a temporary.
Report::Report(const ReportKind& kind, const formats::RunInput& input)
    : file_(REPORT_UNIT, REPORT_FILE_NAME(kind, input.texts),
            {.carriage_control = records::CarriageControl::report}),
      run_date_(input.texts.RUN_DATE),
      page_word_(kind.page_word) {
    PRINT_BANNER_PAGE(kind, input);
}

void Report::PRINT_BANNER_PAGE(const ReportKind& kind, const formats::RunInput& input) {
    // '1' in the first column starts a new page; a blank there just goes to the next line.
    write("('1')"_layout);
    write("(' ',A)"_layout, formats::banner_page(input, kind.title, BANNER_FORM));
}

void Report::new_page() {
    // Counted up before printing, so the page after the banner is number 1.
    ++page_;
    write("('1',A/' ',A)"_layout, formats::page_header(run_date_, page_word_, page_, PAGE_HEADER_FORM));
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

// For 20 distances the groups start at 0, 7 and 14 and hold 7, 7 and 6; the first and third start
// a page. NDIST must not be negative, or count would be too.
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
