// The nuclide catalogue, from which every nuclide of a dataset comes.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/nuclide.h"

namespace datasets {

inline constexpr int CATALOGUE_SIZE = 265;
inline constexpr int RADON_222_INDEX = 182;
/// The error number of a line whose name is at fault.
inline constexpr int CATALOGUE_NAME_ERROR = 2;

/// A figure of a nuclide that the catalogue's rules refuse: a later program would stop on it, or take it.
struct CatalogueFault {
    int code = 0;       ///< as for CatalogueError
    std::string fault;  ///< follows the nuclide's name, such as "has 9 inhalation sets, but at most 1."
};

/// The nuclide's line must have a code of classes and sizes that is one of the list, which offers its own
/// class and size; a set for each lung class and size on offer and no more sets than classes and sizes,
/// records in each, and gut uptakes that are fractions. A dataset keeps these figures as they were copied.
std::optional<CatalogueFault> first_catalogue_fault(const nuclide_record& nuclide);

/// The first figure that a dataset copied with the nuclide, and that differs from those of `line`, its line
/// of the catalogue: such as "ingestion flag". A dataset from another root, or edited by hand, may hold other
/// figures than the nuclide data that a run reads.
std::optional<std::string_view> first_copied_difference(const nuclide_record& nuclide,
                                                        const nuclide_record& line);

/// A record that cannot be read.
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(int index, int code, std::string name = {}, std::string fault = {});

    /// The error number shown to the user, 2 to 16. It tells which item of the record is at fault.
    int code() const { return code_; }
    /// Of POINTER.DAT, from 1.
    int line() const { return index_ + 1; }
    /// For a figure that could be read, but is refused: the nuclide's name and what is wrong.
    const std::string& name() const { return name_; }
    const std::string& fault() const { return fault_; }

private:
    int index_;
    int code_;
    std::string name_;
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
