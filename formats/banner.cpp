/*
 * Composes the banner pages and page headers as vectors of text lines, without writing them
 * anywhere. banner_page stacks the head, the title, the facility's lines and the dataset's lines
 * in print order, and the other functions can also be called for their part alone. The form passed
 * down decides columns, widths and gaps, so the same code serves different layouts. Columns count
 * from 1 while indents count blanks, which is why a column is lowered by 1 before it is used as a
 * width.
 */
#include "formats/banner.h"

#include <algorithm>
#include <iterator>

#include "formats/run_titles.h"
#include "records/writer.h"

namespace formats {
namespace {

using namespace records::literals;

constexpr std::size_t PRODUCT_INDENT = 32;
constexpr std::size_t VERSION_INDENT = 34;
/// The second lines of the address and of the comments stand under the values of the first.
constexpr std::size_t SECOND_LINE_INDENT = 21;
/// Above the product's name, between the suite's name and the report's title.
constexpr int BLANK_LINES_ABOVE_TITLE = 6;
/// Between the run's date and the facility.
constexpr int BLANK_LINES_ABOVE_CASE = 3;
constexpr std::size_t ASSESSMENT_INDENT = 24;
constexpr int FIRST_THREE_DIGIT_PAGE = 100;

/// `text` cut or padded with blanks to `width`, as a text of that length holds it.
std::string fitted(std::string_view text, std::size_t width) {
    // substr cuts a longer text and leaves a shorter one whole, which resize then pads: "Iowa"
    // fitted to 6 gets two blanks.
    std::string line(text.substr(0, width));
    line.resize(width, ' ');
    return line;
}

std::string indented(std::size_t indent, std::string_view text) {
    return std::string(indent, ' ').append(text);
}

void add_blank_lines(std::vector<std::string>& lines, int count) {
    lines.insert(lines.end(), count, "");
}

// A blank second line is dropped only when the form asks for it. Otherwise it is still added, so
// that the lines below keep their place on the page.
void add_second_line(std::vector<std::string>& lines, const records::Text<50>& line, const BannerForm& form) {
    if (!(form.omits_blank_second_lines && line.is_blank())) {
        lines.push_back(indented(SECOND_LINE_INDENT, line));
    }
}

}  // namespace

// Gives blank_lines_above + 5 lines. The count must not be negative, because it becomes the
// unsigned size of the vector.
std::vector<std::string> banner_head(int blank_lines_above, std::size_t suite_indent) {
    std::vector<std::string> lines(blank_lines_above);
    lines.push_back(indented(PRODUCT_INDENT, PRODUCT_TITLE));
    lines.emplace_back();
    lines.push_back(indented(VERSION_INDENT, PRODUCT_VERSION));
    lines.emplace_back();
    lines.push_back(indented(suite_indent, SUITE_TITLE));
    return lines;
}

// With both second lines printed there are 10 lines of text and two gaps, so 14 lines for a gap of
// 2. A form that omits blank second lines can shorten this by up to two, which moves everything
// below it up.
std::vector<std::string> facility_lines(const RunInput& run, const BannerForm& form) {
    const RunTexts& texts = run.texts;
    std::vector<std::string> lines = {"          Facility:  " + std::string(texts.FACILITY),
                                      "           Address:  " + std::string(texts.ADDRESS[0])};
    add_second_line(lines, texts.ADDRESS[1], form);
    lines.push_back("              City:  " + std::string(texts.CITY));
    // Padding to one less than zip_column puts the Z of "Zip:" exactly in that column, and a state
    // that reaches that far is cut. zip_column must be at least 1, since 0 would wrap to a huge
    // width.
    lines.push_back(fitted("             State:  " + std::string(texts.STATE), form.zip_column - 1) +
                    "Zip:  " + std::string(texts.ZIP));
    add_blank_lines(lines, form.gap);
    lines.push_back("          Source Category:  " + std::string(texts.SOURCE_CATEGORY));
    lines.push_back("              Source Type:  " + fitted(SOURCE_TYPE_WORD(run), form.source_type_width));
    lines.push_back("            Emission Year:  " + std::string(texts.EMISSION_YEAR));
    add_blank_lines(lines, form.gap);
    lines.push_back("          Comments:  " + std::string(texts.COMMENTS[0]));
    add_second_line(lines, texts.COMMENTS[1], form);
    return lines;
}

std::vector<std::string> dataset_lines(const RunInput& run, const BannerForm& form) {
    const RunTexts& texts = run.texts;
    std::vector<std::string> lines = {
        "             Dataset Name:  " + std::string(texts.DATASET_NAME),
        "             Dataset Date:  " + fitted(texts.DATASET_DATE, form.date_width),
        "                Wind File:  " + std::string(texts.WIND_FILE)};
    // The page of any other run is one line shorter, with no empty label in its place.
    if (run.is_population_run()) {
        lines.push_back("          Population File:  " + std::string(texts.POP_FILE));
    }
    return lines;
}

std::vector<std::string> banner_page(const RunInput& run, std::string_view title, const BannerForm& form) {
    std::vector<std::string> lines = banner_head(BLANK_LINES_ABOVE_TITLE, form.suite_indent);
    add_blank_lines(lines, BLANK_LINES_ABOVE_TITLE);
    lines.push_back(indented(form.title_indent, title));
    lines.emplace_back();
    lines.push_back(indented(ASSESSMENT_INDENT, fitted(ASSESSMENT_TITLE(run), form.assessment_width)));
    lines.push_back(indented(form.date_indent, fitted(run.texts.RUN_DATE, form.date_width)));
    add_blank_lines(lines, BLANK_LINES_ABOVE_CASE);
    std::ranges::copy(facility_lines(run, form), std::back_inserter(lines));
    add_blank_lines(lines, form.gap);
    std::ranges::copy(dataset_lines(run, form), std::back_inserter(lines));
    return lines;
}

std::array<std::string, 2> page_header(std::string_view RUN_DATE, std::string_view page_word, int page,
                                       const PageHeaderForm& form) {
    // date_column and word_column must both be at least 1. The date is first fitted to its own
    // width, then the whole line is fitted so that page_word begins at word_column, which cuts a
    // date that would run into it.
    const std::string date = indented(form.date_column - 1, fitted(RUN_DATE, form.date_width));
    // Page 7 is printed with a blank before it in either form. Page 100 needs I3 to be readable,
    // and the narrow layout is kept below 100 so that the digits of earlier pages do not shift.
    const std::string number =
        records::format_records(
            form.widens_page_number && page >= FIRST_THREE_DIGIT_PAGE ? "(I3)"_layout : "(I2)"_layout, page)
            .front();
    return {fitted(date, form.word_column - 1).append(page_word),
            indented(form.word_column - 1, "Page ").append(number)};
}

}  // namespace formats
