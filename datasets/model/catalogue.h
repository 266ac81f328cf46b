// The nuclide catalogue, from which every nuclide of a dataset comes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/nuclide.h"

namespace datasets {

inline constexpr int CATALOGUE_SIZE = 265;
inline constexpr int RADON_222_INDEX = 182;

/// A record that cannot be read.
class CatalogueError : public std::runtime_error {
public:
    /// `fault` tells what is wrong with a value that could be read, such as "GI_INH is 5, but must not be
    /// above 1."
    CatalogueError(int index, int code, std::string fault = {});

    /// The error number shown to the user, 2 to 16. It tells which item of the record is at fault.
    int code() const { return code_; }
    /// Of POINTER.DAT, from 1.
    int line() const { return index_ + 1; }
    const std::string& fault() const { return fault_; }

private:
    int index_;
    int code_;
    std::string fault_;
};

class Catalogue {
public:
    /// From the text of POINTER.DAT. A damaged record shows only when it is asked for.
    explicit Catalogue(std::string_view text);

    /// The names by catalogue index, each padded to the width of a NuclideName.
    std::vector<std::string> names() const;

    /// Throws std::out_of_range when no record has that name.
    int index_of(std::string_view name) const;

    /// The nuclide as far as the catalogue knows it. Throws CatalogueError.
    nuclide_record read_catalogue_record(int index) const;

private:
    std::vector<std::string> records_;
};

}  // namespace datasets
