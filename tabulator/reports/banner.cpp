#include "tabulator/reports/banner.h"

#include "formats/banner.h"

namespace tabulator {

void BANNER_PAGE(Report& report, std::string_view title, const formats::RunInput& run) {
    // TALMEK's columns, which are not TRAVEX's: "Zip:" follows the state closely, a blank second line of
    // the address or the comments is printed all the same, and the dates have 24 characters.
    constexpr formats::BannerForm BANNER_FORM = {.suite_indent = 20,
                                                 .title_indent = 6,
                                                 .assessment_width = 32,
                                                 .date_indent = 28,
                                                 .date_width = 24,
                                                 .zip_column = 34,
                                                 .source_type_width = 6};
    report.write("('\f')"_layout);
    report.write("(A)"_layout, formats::banner_page(run, title, BANNER_FORM));
}

}  // namespace tabulator
