#include "tabulator/reports/report.h"

#include <algorithm>
#include <string>

#include "platform/paths.h"

namespace tabulator {
namespace {

using platform::MAX_STEM_LENGTH;

constexpr std::string_view REPORT_DIRECTORY = R"(\KESTAPC\OUTPUT\)";

std::string report_path(const ReportKind& kind, std::string_view DATASET_FILE, ErrorFile& messages) {
    std::string name(DATASET_FILE.substr(0, MAX_STEM_LENGTH + 1));
    const std::size_t dot = std::min(name.find_first_of(". "), MAX_STEM_LENGTH);
    const bool is_standard = name[dot] == '.';
    const std::string ending = "." + std::string(kind.extension);
    name.replace(dot, ending.size(), ending);

    const std::string path = std::string(REPORT_DIRECTORY) + name;
    if (!is_standard) {
        messages.write(
            "(/'The ',A,' Report file name may be nonstandard.'/"
            "'It can be found under file name:  ',A20)"_layout,
            kind.page_word, path);
    }
    return std::string(platform::without_trailing_blanks(path));
}

}  // namespace

Report::Report(const ReportKind& kind, const formats::RunTexts& texts, ErrorFile& messages)
    : file_(kind.unit, report_path(kind, texts.DATASET_FILE, messages)),
      RUN_DATE_(texts.RUN_DATE.trimmed()),
      page_word_(kind.page_word) {}

}  // namespace tabulator
