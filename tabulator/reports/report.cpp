#include "tabulator/reports/report.h"

#include <string>

#include "formats/report_files.h"

namespace tabulator {
namespace {

/// By TALMEK's own rule, which is not TRAVEX's (see formats/report_files.h).
std::string report_path(const ReportKind& kind, std::string_view DATASET_FILE, ErrorFile& messages) {
    const formats::TalmekReportName name = formats::talmek_report_name(DATASET_FILE, kind.extension);
    if (!name.is_standard) {
        // A20 writes only the first 20 characters of the path: the directory and the first four of the
        // name, which may leave out the very dot that the notice is about. That is the notice's established
        // form, kept like every other line of ERROR.FIL; the report itself goes to `name.file`, uncut.
        messages.write(
            "(/'The ',A,' Report file name may be nonstandard.'/"
            "'It can be found under file name:  ',A20)"_layout,
            kind.page_word, name.text);
    }
    return name.file;
}

}  // namespace

Report::Report(const ReportKind& kind, const formats::RunTexts& texts, ErrorFile& messages)
    : file_(kind.unit, report_path(kind, texts.DATASET_FILE, messages)),
      RUN_DATE_(texts.RUN_DATE.trimmed()),
      page_word_(kind.page_word) {}

}  // namespace tabulator
