/*
 * Turns summary lines into printed ones, choosing the individual figure, the collective one or
 * both to suit the caller's layout.
 */
#include "tabulator/reports/summary_table.h"

namespace tabulator {

Columns columns_of(const formats::RunInput& run) {
    return run.is_population_run() ? Columns::both : Columns::individual;
}

void write_line(Report& report, const records::Layout& layout, Columns columns, const SummaryLine& line) {
    const auto [individual, collective] = line.figures;
    switch (columns) {
        case Columns::individual: report.write(layout, line.label, individual); break;
        case Columns::collective: report.write(layout, line.label, collective); break;
        case Columns::both: report.write(layout, line.label, individual, collective); break;
    }
}

void write_lines(Report& report, const records::Layout& layout, Columns columns, const SummaryTable& table) {
    for (const SummaryLine& line : table) {
        // Comparing addresses and not contents finds the last line even if an earlier one equals
        // it. This needs `line` to be a reference. A table of one line also gets the blank line.
        if (&line == &table.back()) {
            report.empty_line();
        }
        write_line(report, layout, columns, line);
    }
}

std::string underline(std::string_view word) {
    return std::string().append(word.size(), '_');
}

}  // namespace tabulator
