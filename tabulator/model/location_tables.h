// The tables of a dose or a risk at every location that the default parameter file asks for.
#pragma once

#include <vector>

#include "tabulator/model/assessment.h"

namespace tabulator {

struct LocationTable {
    Quantity quantity;
    Scope scope;
    Grid TBL;
};

/// A request that names something which the run does not have.
struct SkippedTable {
    enum class Unknown { nuclide, row };
    Unknown unknown;
    Name name;
};

struct LocationTables {
    std::vector<LocationTable> tables;
    std::vector<SkippedTable> skipped;
};

/// Doses before risks, and of each the individual tables before the collective ones; otherwise in the
/// order of the requests. With genetic effects, its genetic table follows each collective dose table.
LocationTables location_tables(const Assessment& assessment);

}  // namespace tabulator
