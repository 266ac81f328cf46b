// What the four reports share: the file, the banner page, the page header and the rules.
//
// The first column of every layout is the carriage control, so T2 is the first column that is printed.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "formats/run_input.h"
#include "records/writer.h"

namespace transport {

using namespace records::literals;

/// A rule across the page. A narrower A field makes an underline of it.
inline constexpr std::string_view RULE_LINE =
    "________________________________________________________________________________";

struct ReportKind {
    std::string_view extension;
    std::string_view page_word;
    records::Text<40> title;
};

class Report {
public:
    /// Begins the report with its banner page.
    Report(const ReportKind& kind, const formats::RunInput& input);

    template <typename... Items>
    void write(const records::Layout& layout, const Items&... items) {
        file_.write(layout, items...);
    }

    /// Begins the next page with its header.
    void new_page();
    void rule();
    void blank();

    /// The heads of a table's columns, between two rules that each have a blank line below them.
    template <typename... Items>
    void column_heads(const records::Layout& layout, const Items&... items) {
        rule();
        blank();
        write(layout, items...);
        rule();
        blank();
    }

    /// The blank line and the rule under a table.
    void end_table();

    /// Puts the report in OUTPUT.
    void close() { file_.close(); }

private:
    void PRINT_BANNER_PAGE(const ReportKind& kind, const formats::RunInput& input);

    records::Writer file_;
    records::Text<25> run_date_;
    std::string_view page_word_;
    int page_ = 0;  ///< CON_PAGE, CHI_PAGE and their like: the banner page is not counted
};

/// As many distances as fit side by side in a table of directions by distances.
struct DistanceGroup {
    int first = 0;
    int count = 0;
    bool starts_page = false;

    /// The group's share of values that go by distance.
    template <typename Values>
    auto of(const Values& by_distance) const {
        return std::span(by_distance).subspan(first, count);
    }
};

/// A run without distances has one group, which is empty.
std::vector<DistanceGroup> distance_groups(int NDIST);

}  // namespace transport
