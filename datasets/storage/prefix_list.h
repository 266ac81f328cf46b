// PREFIXES.DAT: a printable table that tells which files belong to which dataset.
#pragma once

#include <string>
#include <string_view>

namespace datasets {

class PrefixList {
public:
    void add(std::string_view dataset_name, std::string_view dataset_file);

    /// Empty while there is no dataset.
    const std::string& table() const { return table_; }
    /// The lines that end a complete list.
    std::string total() const;

private:
    std::string table_;
    int datasets_ = 0;
};

}  // namespace datasets
