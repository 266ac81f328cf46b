#include "sequencer/front_page.h"

#include "formats/banner.h"
#include "formats/default_file.h"
#include "formats/file_names.h"
#include "formats/run_titles.h"
#include "records/writer.h"
#include "toolkit/text.h"

namespace sequencer {
namespace {

using namespace records::literals;
using records::Writer;

constexpr int FRONT_PAGE_UNIT = 40;
/// What a line has room for behind the margin that the labels share.
constexpr std::size_t INDENTED_WIDTH = 70;

/// Lines 1 to 16.
void write_title(Writer& page, const formats::RunInput& run) {
    constexpr int BLANK_LINES_ABOVE = 3;  // of which TALMEK drops the first
    constexpr std::size_t SUITE_INDENT = 29;
    page.write("(A)"_layout, formats::banner_head(BLANK_LINES_ABOVE, SUITE_INDENT));
    page.write("(/)"_layout);
    page.write("(25X,'S Y N O P S I S   R E P O R T'//24X,A/28X,A//)"_layout, formats::ASSESSMENT_TITLE(run),
               run.texts.RUN_DATE);
}

/// The front page's own columns: the case's lines have their banner's layout, but one line apart.
constexpr formats::BannerForm FRONT_PAGE_FORM = {
    .date_width = 25, .zip_column = 34, .source_type_width = 5, .gap = 1};

/// Lines 17 to 31.
void write_facility(Writer& page, const formats::RunInput& run) {
    page.write("(A)"_layout, formats::facility_lines(run, FRONT_PAGE_FORM));
    page.write("(//)"_layout);
}

void write_dataset(Writer& page, const formats::RunInput& run) {
    page.write("(/)"_layout);
    page.write("(A)"_layout, formats::dataset_lines(run, FRONT_PAGE_FORM));
}

/// The note of DEFAULT.DAT, which TALMEK prints at the foot of the front page.
void write_note_on_data(Writer& page, const std::string& parameters) {
    page.write("(/)"_layout);
    for (std::string line : formats::note_on_data(parameters)) {
        toolkit::strip_trailing_blanks(line);
        page.write(line.size() <= INDENTED_WIDTH ? "(10X,A)"_layout : "(A)"_layout, line);
    }
}

}  // namespace

void write_front_page(const formats::RunInput& run, const std::string& parameters) {
    Writer page(FRONT_PAGE_UNIT, formats::FRONT_PAGE_FILE, {.links = platform::LinkUse::replace});
    write_title(page, run);
    write_facility(page, run);
    write_dataset(page, run);
    write_note_on_data(page, parameters);
    page.close();
}

}  // namespace sequencer
