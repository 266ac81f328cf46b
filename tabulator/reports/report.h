// What the three reports share: the rule that names them, and their pages.
#pragma once

#include <string_view>

#include "formats/banner.h"
#include "formats/run_input.h"
#include "records/writer.h"
#include "tabulator/error_file.h"

namespace tabulator {

using namespace records::literals;

struct ReportKind {
    std::string_view extension;
    std::string_view page_word;
    int unit;
};

/// TALMEK's header, which is not TRAVEX's: the date from the third column, the page word from the 72nd.
inline constexpr formats::PageHeaderForm PAGE_HEADER_FORM = {
    .date_column = 3, .date_width = 24, .word_column = 72};

/// A report in the making. Its file is left alone until `close`.
class Report {
public:
    /// Leaves a notice in `messages` when the first nine characters of DATASET_FILE hold no dot: its prefix
    /// is longer than eight, which INPUT.DAT's reader already refuses.
    Report(const ReportKind& kind, const formats::RunTexts& texts, ErrorFile& messages);

    template <typename... Items>
    void write(const records::Layout& layout, const Items&... items) {
        file_.write(layout, items...);
    }

    void empty_line() { write("()"_layout); }

    /// The page break, and a header with the run's date, the page word and the page's number.
    void new_page(std::string_view page_break = "\f",
                  const formats::PageHeaderForm& form = PAGE_HEADER_FORM) {
        write("(A/A/A)"_layout, page_break, formats::page_header(RUN_DATE_, page_word_, ++page_, form));
    }

    void close() { file_.close(); }

private:
    records::Writer file_;
    records::Text<24> RUN_DATE_;
    std::string_view page_word_;
    int page_ = 0;
};

}  // namespace tabulator
