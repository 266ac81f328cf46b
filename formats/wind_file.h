// Wind files (*.WND): the wind statistics of one site. HORVIK writes them, TRAVEX reads them.
#pragma once

#include <string_view>

#include "formats/grid.h"

namespace formats {

/// Directions are those the wind blows toward. A class that never occurs in a sector has speeds of 0.
template <typename Real>
struct WindStatistics {
    using ByClassAndDirection = PerClass<PerDirection<Real>>;

    Real AVGSPD{};                 ///< mean speed over everything, m/s
    PerDirection<Real> DIRFRQ{};   ///< fraction of the time in each sector
    ByClassAndDirection HARSPD{};  ///< harmonic mean speed, m/s
    ByClassAndDirection ARISPD{};  ///< arithmetic mean speed, m/s
    ByClassAndDirection STBFRQ{};  ///< fraction of the sector's time in the class
};

/// Throws records::Failure.
WindStatistics<float> read_wind_file(std::string_view name);

/// Creates or replaces the file, wholly or not at all. Throws records::Failure.
void write_wind_file(std::string_view name, const WindStatistics<double>& wind);

}  // namespace formats
