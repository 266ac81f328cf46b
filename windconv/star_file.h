// STAR files: how often the wind at a site came from each direction, by speed class and stability class.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formats/grid.h"
#include "records/reader.h"

namespace windconv {

inline constexpr int STAR_UNIT = 11;

/// The number of speed classes.
inline constexpr int NSPD = 6;

template <typename T>
using PerSpeed = std::array<T, NSPD>;

/// One stability class. Its sectors count clockwise from north, by where the wind comes from.
using StarClass = formats::PerDirection<PerSpeed<double>>;

struct StarData {
    std::string file;
    /// Frequencies or counts, none negative, for the classes from A on: only their ratios matter.
    std::vector<StarClass> STARFRQ;

    int NCLASS() const { return static_cast<int>(STARFRQ.size()); }
};

/// Reads up to seven whole classes of 16 records; empty lines may follow them.
/// Throws records::Failure for a value that cannot be read or text after the last one, and formats::BadInput
/// for a negative value, a blank within one, or a file that is not whole classes.
StarData read_star_file(records::Reader& file);

}  // namespace windconv
