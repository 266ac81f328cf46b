/*
 * Turns the air and ground grids into the records that are passed on for each nuclide. DOSEN first
 * settles the farms and the food balance, which serve all nuclides, and in a radon run the radon
 * exposure; then it goes through the nuclides and gives each either radon records or pathway
 * records.
 */
#include "transport/model/exposures.h"

#include "transport/model/food_chain.h"
#include "transport/model/numerics.h"
#include "transport/model/units.h"

namespace transport {
namespace {

PathwayRecords pathway_records(const Run& run, int n, const TransportGrids& grids, const FoodSupplies& food) {
    const PolarGrid<double> GROUND_DEPOSIT = ground_deposit(run, n, grids);
    const PolarGrid<Intakes> intakes = food_intakes(run, n, grids, food);
    // BRTHRT is per hour; times pCi/cm3 this volume gives the pCi breathed in a year.
    const double breathed_per_year = run.parameters.BRTHRT * HOURS_PER_YEAR;  // cm3
    PathwayRecords records;
    for (const Location at : locations(run.input.NDIST())) {
        // One weight scales all four figures of a location, so they stay in proportion to each
        // other.
        const double weight = run.POP_WEIGHT(at);
        const double air = grids.CONC_GRID[n][at];
        records[at] = {
            .AIR_CONC = stored("an air concentration", weight * air * MICROCURIES_PER_PCI),
            .GROUND_CONC = stored("a ground deposit", weight * GROUND_DEPOSIT[at]),
            .INGESTION_INTAKE = stored("an intake with food", weight * intakes[at].total()),
            .INHALATION_INTAKE = stored("an intake by breathing", weight * air * breathed_per_year),
        };
    }
    return records;
}

/// Radon among other nuclides has no `exposure`: only its concentration is passed on.
RadonRecords radon_records(const Run& run, const PolarGrid<float>& air,
                           const std::optional<RadonExposure>& exposure) {
    RadonRecords records;
    for (const Location at : locations(run.input.NDIST())) {
        // Unlike the pathway figures, this is not multiplied by POP_WEIGHT.
        records[at].RADON_CONC = stored("a radon concentration", air[at] * CM3_PER_LITRE);
        if (exposure) {
            // The equilibrium fraction depends on the ring alone, the working level on the whole
            // location.
            records[at].EQUIL_FRACTION = exposure->EQUIL_FRACTION[at.ring];
            records[at].WORKING_LEVEL = exposure->WORKING_LEVEL[at];
        }
    }
    return records;
}

}  // namespace

Exposures DOSEN(const Run& run, const TransportGrids& grids) {
    Exposures exposures{.farms = CALC_FOOD_DISTRIBUTIONS(run)};
    // The balance takes the farms as input, so they must be there first.
    exposures.food = balance_food_supplies(run, exposures.farms);
    if (run.input.RADON_RUN) {
        // Takes the grid of the first nuclide as the radon, and must come before the loop, which
        // copies the result into the radon records.
        exposures.radon = RADON_EXPOSURE_LEVELS(run, grids.CONC_GRID.front());
    }
    // Exactly one entry is added per nuclide, so records[n] belongs to nuclides[n].
    for (int n = 0; n < run.input.NNUC(); ++n) {
        if (run.input.nuclides[n].NUC_NAME == formats::RADON) {
            exposures.records.emplace_back(radon_records(run, grids.CONC_GRID[n], exposures.radon));
        } else {
            exposures.records.emplace_back(pathway_records(run, n, grids, exposures.food));
        }
    }
    return exposures;
}

}  // namespace transport
