#include "tabulator/input/front_page.h"

#include <string>

#include "formats/bad_input.h"
#include "formats/file_names.h"
#include "formats/run_control.h"
#include "platform/files.h"
#include "records/reader.h"

namespace tabulator {
namespace {

using namespace records::literals;
using formats::FRONT_PAGE_FILE;

constexpr int FRONT_PAGE_UNIT = 40;

/// The line (from 1) in whose place the dose box stands. It and the first line are not printed.
constexpr int BOX_LINE = 31;
constexpr int MAX_LINES = 300;

}  // namespace

FrontPage read_front_page() {
    if (!platform::exists(FRONT_PAGE_FILE)) {
        throw formats::missing_from_default(FRONT_PAGE_UNIT, FRONT_PAGE_FILE);
    }
    records::Reader file(FRONT_PAGE_UNIT, FRONT_PAGE_FILE);
    std::vector<FrontPage::Line> lines;
    while (!file.at_end() && lines.size() < MAX_LINES) {
        FrontPage::Line& line = lines.emplace_back();
        file.read("(A80)"_layout, line);
        // The synopsis takes the line as it is, where a control character would act on the terminal or the
        // printer. Nor may one stand in the line in whose place the box is printed, which default leaves
        // empty: a control byte there is damage. Only the first line, not printed, may hold anything.
        if (lines.size() != 1) {
            formats::require_no_control_byte(file.place(), 1, "the line", line);
        }
    }
    if (lines.size() < BOX_LINE) {
        throw formats::BadInput(FRONT_PAGE_FILE, "the number of lines", lines.size(),
                                "be at least " + std::to_string(BOX_LINE));
    }
    const auto box = lines.begin() + (BOX_LINE - 1);
    return {.above_box = {lines.begin() + 1, box}, .below_box = {box + 1, lines.end()}};
}

void delete_front_page() {
    platform::remove_file(FRONT_PAGE_FILE);
}

}  // namespace tabulator
