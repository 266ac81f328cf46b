// Wind files (*.WND): the wind statistics of one site. HORVIK writes them, TRAVEX reads them.
#pragma once

#include <string>
#include <string_view>

#include "formats/grid.h"
#include "records/failure.h"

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

/// The items of a wind file, in the order of its records.
enum class WindItem { AVGSPD, DIRFRQ, HARSPD, ARISPD, STBFRQ };

/// Where a value stands in the file: its record, and its columns. `stability` and `direction` count from 0,
/// and matter only to the items that have them.
records::Place wind_place(std::string_view name, WindItem item, int stability, int direction);

/// Throws records::Failure.
WindStatistics<float> read_wind_file(std::string_view name);
/// Reads `text`, whose records end with LF, as if it were the file `name`.
WindStatistics<float> read_wind_file(std::string_view name, std::string text);

/// The records that the file holds, each ended by LF.
std::string wind_file_text(const WindStatistics<double>& wind);

/// Creates or replaces the file, wholly or not at all. Throws records::Failure.
void write_wind_file(std::string_view name, const WindStatistics<double>& wind);

}  // namespace formats
