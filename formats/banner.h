// What the banner pages of the reports and the synopsis's front page say of the product and of the case,
// and the header of every numbered report page.
//
// Each page keeps the layout that its report has always had: TRAVEX's and TALMEK's banners differ in the
// column of "Zip:", in their widths of the dates and in whether a blank second line of the address and
// of the comments is printed. A form says which; the lines are written here once.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/run_input.h"

namespace formats {

inline constexpr std::string_view PRODUCT_TITLE = "K E S T A - P C";
inline constexpr std::string_view PRODUCT_VERSION = "Version 1.00";
inline constexpr std::string_view SUITE_TITLE = "KESTA Assessment Suite";

/// How one program lays out a banner page. Columns and widths count the printed line from 1.
struct BannerForm {
    std::size_t suite_indent = 20;          ///< of SUITE_TITLE
    std::size_t title_indent = 0;           ///< of the report's title
    std::size_t assessment_width = 0;       ///< of ASSESSMENT_TITLE, padded
    std::size_t date_indent = 0;            ///< of the run's date
    std::size_t date_width = 0;             ///< of both dates, the run's and the dataset's
    std::size_t zip_column = 0;             ///< where "Zip:" begins
    std::size_t source_type_width = 0;      ///< of SOURCE_TYPE_WORD, padded
    bool omits_blank_second_lines = false;  ///< of the address and of the comments
    int gap = 2;                            ///< blank lines between the groups of the case's lines
};

/// The product's name and version and the suite's, one blank line apart, below `blank_lines_above`.
std::vector<std::string> banner_head(int blank_lines_above, std::size_t suite_indent);

/// Facility, address, city, state and zip; the source; the comments. The groups are `form.gap` apart.
std::vector<std::string> facility_lines(const RunInput& run, const BannerForm& form);

/// The dataset's name and date, its wind file and, in population runs, its population file.
std::vector<std::string> dataset_lines(const RunInput& run, const BannerForm& form);

/// The whole banner page of a report below its page break: the head, the report's `title`, the case.
std::vector<std::string> banner_page(const RunInput& run, std::string_view title, const BannerForm& form);

/// Where one program puts the items of a page header. Columns count the printed line from 1.
struct PageHeaderForm {
    std::size_t date_column = 1;
    std::size_t date_width = 0;
    std::size_t word_column = 0;  ///< of the page word, and of "Page " below it
    /// Whether a page number above 99 gets a third column, rather than the asterisks of a full field.
    bool widens_page_number = false;
};

/// The two lines that follow the page break of a numbered page: the run's date and the report's page
/// word, then the page's number.
std::array<std::string, 2> page_header(std::string_view RUN_DATE, std::string_view page_word, int page,
                                       const PageHeaderForm& form);

}  // namespace formats
