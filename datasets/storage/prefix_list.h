// PREFIXES.DAT: a printable table that tells which files belong to which dataset.
#pragma once

#include <string>
#include <string_view>

namespace datasets {

class PrefixList {
public:
    void add(std::string_view dataset_name, std::string_view dataset_file);

    /// The table so far. Only a complete one ends with the total.
    std::string text(bool complete) const;

private:
    std::string table_;
    int datasets_ = 0;
};

}  // namespace datasets
