// What the default parameter file tells the tabulator.
#pragma once

#include <optional>
#include <vector>

#include "formats/grid.h"
#include "records/text.h"
#include "tabulator/model/pathways.h"

namespace tabulator {

/// Of an organ, a cancer site or a nuclide.
using Name = records::Text<8>;

using formats::Location;

/// What a location table shows.
enum class Quantity { dose, genetic_dose, risk };

/// Whether a location table is for one person at each location, or for all who live there.
enum class Scope { individual, collective };

struct TableRequest {
    Name RNLOC;  ///< a nuclide, or SUM, WORKLEVL or WLSUM
    Name OGLOC;  ///< an organ or a cancer site, or SUM
    PathwaySet pathways = ALL_PATHWAYS;
    Quantity quantity = Quantity::dose;
    Scope scope = Scope::individual;
};

struct Settings {
    std::optional<Location> given_location;  ///< of the individual; without one, PLOC chooses
    double PLOC = 0;                         ///< percentile of the ascending location risks
    double GSCFAC = 0;                       ///< factor on all that comes from the ground's surface

    // In the order of the factor database's values. The last organ serves as the effective dose.
    std::vector<Name> ORGN;
    std::vector<Name> CANC;
    std::vector<Name> GEN_ORGNS;
    Name genetic_risk_name;  ///< the third of GEN_ORGNS, even when fewer are in use

    std::vector<PerPathway<double>> ORGAN_WEIGHTS;  ///< of each organ, in the effective dose
    std::vector<TableRequest> table_requests;
};

}  // namespace tabulator
