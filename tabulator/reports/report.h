// What the three reports share: the rule that names them, and their pages.
#pragma once

#include <string_view>

#include "formats/run_input.h"
#include "records/writer.h"
#include "tabulator/error_file.h"

namespace tabulator {

using namespace records::literals;

struct ReportKind {
    std::string_view page_word;
    std::string_view extension;
    int unit;
};

/// A report in the making. Its file is left alone until `close`.
class Report {
public:
    /// Leaves a notice in `messages` when DATASET_FILE lacks its dot.
    Report(const ReportKind& kind, const formats::RunTexts& texts, ErrorFile& messages);

    template <typename... Items>
    void write(const records::Layout& layout, const Items&... items) {
        file_.write(layout, items...);
    }

    void empty_line() { write("()"_layout); }

    /// A form feed and a header, whose items are the run's date, the page word and the page's number.
    void new_page(const records::Layout& layout = "('\f'/T3,A24,T72,A/T72,'Page ',I2)"_layout) {
        write(layout, RUN_DATE_, page_word_, ++page_);
    }

    void close() { file_.close(); }

private:
    records::Writer file_;
    records::Text<24> RUN_DATE_;
    std::string_view page_word_;
    int page_ = 0;
};

}  // namespace tabulator
