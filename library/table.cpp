/*
 * Reads a comma-separated table into rows whose cells are looked up by column name. The first line
 * gives the names, and each later line becomes a Row that also carries its file name and line
 * number, so that a complaint about a cell can say where it stands. Cells stay text until a caller
 * asks for a figure.
 */
#include "library/table.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "datasets/model/text.h"

namespace library {
namespace {

// Gives one cell more than there are commas: "a,,b" makes three, and an empty line makes one empty
// cell. Quotes have no special meaning, so a cell cannot contain a comma. Every CR is dropped,
// which lets CR LF line ends pass.
std::vector<std::string> split_cells(std::string_view line) {
    std::vector<std::string> cells(1);
    for (const char c : line) {
        if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

const std::string& Row::text(std::string_view column) const {
    const auto cell = cells_.find(column);
    if (cell == cells_.end()) {
        refuse("there is no column " + std::string(column));
    }
    return cell->second;
}

double Row::figure(std::string_view column) const {
    const std::optional<double> value = datasets::parse_real(text(column));
    if (!value || *value < 0) {
        refuse(std::string(column) + " must be a number, 0 or more");
    }
    return *value;
}

std::optional<double> Row::optional_figure(std::string_view column) const {
    // Cells are not trimmed, so one that holds a blank is not empty and goes on to `figure`.
    return text(column).empty() ? std::nullopt : std::optional(figure(column));
}

void Row::refuse(const std::string& reason) const {
    throw std::runtime_error(place_ + ": " + reason);
}

Table read_table(const std::filesystem::path& file) {
    // `lines` holds views into this string, which must stay alive and unchanged while they are
    // used.
    const std::string text = read_host_file(file);
    const std::vector<std::string_view> lines = datasets::split_lines(text);
    const std::vector<std::string> columns = split_cells(lines.empty() ? "" : lines.front());
    Table table;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::string place = file.filename().string() + ", line " + std::to_string(line + 1);
        const std::vector<std::string> values = split_cells(lines[line]);
        if (values.size() != columns.size()) {
            throw std::runtime_error(place + ": there must be " + std::to_string(columns.size()) + " cells");
        }
        Row::Cells cells;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // When two columns share a name, the later one wins.
            cells[columns[column]] = values[column];
        }
        table.emplace_back(place, std::move(cells));
    }
    return table;
}

std::string read_host_file(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot open " + file.string());
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace library
