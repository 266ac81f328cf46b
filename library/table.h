// The starter figures as they are kept: tables of comma-separated values under a line of column names.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace library {

/// Whatever a row refuses is a std::runtime_error that names the table and the line.
class Row {
public:
    using Cells = std::map<std::string, std::string, std::less<>>;

    Row(std::string place, Cells cells) : place_(std::move(place)), cells_(std::move(cells)) {}

    const std::string& text(std::string_view column) const;
    /// No figure of the library is negative.
    double figure(std::string_view column) const;
    /// Nothing for an empty cell.
    std::optional<double> optional_figure(std::string_view column) const;

    [[noreturn]] void refuse(const std::string& reason) const;

private:
    std::string place_;
    Cells cells_;
};

using Table = std::vector<Row>;

Table read_table(const std::filesystem::path& file);

/// The bytes of a file outside the root directory, where DOS paths do not reach.
std::string read_host_file(const std::filesystem::path& file);

}  // namespace library
