/*
 * Keeps the amounts found at each location and reduces them to one grid. The store overloads fill
 * the grids a record at a time, and sum_by_location then weights each nuclide and pathway and adds
 * them up. A grid entry that no record reaches keeps its starting value.
 */
#include "tabulator/model/location_values.h"

namespace tabulator {
namespace {

/// Of radon in equilibrium with its progeny.
constexpr double WORKING_LEVELS_PER_PCI_CM3 = 10;
constexpr double MICROCURIES_PER_PCI = 1.0E-6;
constexpr double RADON_BREATHING_RATE = 830000;  // cm3/h
constexpr double HOURS_PER_YEAR = 8760;

}  // namespace

LocationValues::LocationValues(int NNUC, int NDIST)
    : CONC(NNUC, {Grid(NDIST), Grid(NDIST), Grid(NDIST), Grid(NDIST)}),
      WL(NDIST),
      RADON_CONC(NDIST),
      POP_GRID(NDIST, 1) {}

void LocationValues::store(int n, int index, const formats::TMP_PATHWAY_REC& record) {
    CONC[n][INGESTION][index] = record.INGESTION_INTAKE;
    CONC[n][INHALATION][index] = record.INHALATION_INTAKE;
    CONC[n][AIR_IMMERSION][index] = record.AIR_CONC;
    CONC[n][GROUND_SURFACE][index] = record.GROUND_CONC;
}

void LocationValues::store(int n, int index, const formats::TMP_RADON_REC& record) {
    RADON_PRESENT = true;
    WL[index] = record.WORKING_LEVEL;
    RADON_CONC[index] = record.RADON_CONC;
    // Leaves CONC as it was, and keeps a zero fraction out of the division below. RADON_PRESENT
    // must be set before this, since RADON_EXCLUDED reads it.
    if (RADON_EXCLUDED() || record.EQUIL_FRACTION == 0) {
        return;
    }
    // The gas itself (pCi/cm3), taken from the working level because only that is weighted by the people.
    const double radon = record.WORKING_LEVEL / (record.EQUIL_FRACTION * WORKING_LEVELS_PER_PCI_CM3);
    // A working level of 0.01 at an equilibrium fraction of 0.5 gives 0.002 pCi/cm3, hence 2.0E-9
    // here and about 1.45E7 pCi/y inhaled.
    CONC[n][AIR_IMMERSION][index] = radon * MICROCURIES_PER_PCI;
    CONC[n][INHALATION][index] = radon * RADON_BREATHING_RATE * HOURS_PER_YEAR;
}

Grid sum_by_location(const LocationValues& values, const NuclideValues& factors,
                     const PerPathway<double>& constants) {
    Grid sum(values.WL.NDIST());
    for (std::size_t n = 0; n < values.CONC.size(); ++n) {
        for (const Pathway q : PATHWAYS) {
            sum.add(factors[n][q] * constants[q], values.CONC[n][q]);
        }
    }
    return sum;
}

}  // namespace tabulator
