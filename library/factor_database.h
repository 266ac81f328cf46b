// VALDRIX1.DAT and VALDRIX2.DAT, for the organ, the cancer site and the three genetic organs that
// parameters.txt names. The two must agree, for TALMEK counts its way through the records by those.
#pragma once

#include "formats/run_input.h"
#include "library/table.h"
#include "records/direct_access.h"

namespace library {

class FactorDatabase {
public:
    FactorDatabase();

    /// Appends the factors of a row of nuclides.csv, and tells where they stand.
    /// `particle_size` (micrometres) labels its inhalation set.
    formats::FactorPointers add(const Row& nuclide, double particle_size);

    void close();

private:
    records::DirectWriter VALDRIX1_;
    records::DirectWriter VALDRIX2_;
};

/// The fraction that the gut takes up, of what is inhaled and ingested alike.
inline double gut_uptake(const Row& nuclide) {
    return nuclide.optional_figure("gut_uptake").value_or(0);
}

}  // namespace library
