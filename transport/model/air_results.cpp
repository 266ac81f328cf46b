/*
 * Takes the plumes of a run through the air and derives from the resulting grids the tables behind
 * two optional reports. CONCEN lets disperse fill the grids first, since both tables are worked
 * out from them alone, and leaves out a table that the run does not ask for.
 */
#include "transport/model/air_results.h"

#include <algorithm>
#include <numeric>

#include "transport/model/numerics.h"
#include "transport/model/units.h"

namespace transport {
namespace {

NuclideGrids<ConcentrationRow> concentration_table(const Run& run, const TransportGrids& grids) {
    const double cm3_per_unit = run.RADON_PRESENT() ? CM3_PER_LITRE : CM3_PER_M3;
    NuclideGrids<ConcentrationRow> table(run.input.NNUC());
    for (int n = 0; n < run.input.NNUC(); ++n) {
        const formats::Nuclide& nuclide = run.input.nuclides[n];
        for (const Location at : locations(run.input.NDIST())) {
            const double air = grids.CONC_GRID[n][at];
            ConcentrationRow& row = table[n][at];
            row.air = stored("an air concentration", air * cm3_per_unit);
            // pCi/cm3 times m/s times 100 cm per m is pCi/cm2/s: 0.002 pCi/cm3 at a VD of 0.01 m/s
            // gives 0.002.
            row.dry = stored("a dry deposition rate", air * nuclide.VD * CM_PER_M);
            row.ground = grids.DEP_GRID[n][at];
            // The difference is only rounding, of either sign, where nothing or little is washed out.
            const double rest = std::max(double{row.ground} - row.dry, 0.0);
            // With an SC of 0 the result is exactly 0, so a rounding remainder above 0 does not
            // show up as washout.
            row.wet = nuclide.SC == 0 ? 0 : stored("a wet deposition rate", rest);
        }
    }
    return table;
}

NuclideGrids<float> CHIQ(const Run& run, const NuclideGrids<float>& CONC_GRID) {
    NuclideGrids<float> CHIQ_GRID(run.input.NNUC());
    for (int n = 0; n < run.input.NNUC(); ++n) {
        const std::vector<float>& rates = run.input.nuclides[n].RELEASE_RATE;
        // The start value 0.0 makes this a sum of doubles; an int 0 would cut every partial sum to
        // a whole number.
        const double TOTAL_RELEASE = std::accumulate(rates.begin(), rates.end(), 0.0) * PCI_S_PER_CI_Y;
        if (TOTAL_RELEASE == 0) {
            // A nuclide that only grows in from its parents has no release to divide by, so its
            // grid stays as it was created.
            continue;
        }
        for (const Location at : locations(run.input.NDIST())) {
            CHIQ_GRID[n][at] = stored("a chi/Q value", CONC_GRID[n][at] * CM3_PER_M3 / TOTAL_RELEASE);
        }
    }
    return CHIQ_GRID;
}

}  // namespace

AirResults CONCEN(const Run& run) {
    AirResults results{.grids = disperse(run)};
    if (run.input.CONC_TABLE) {
        results.concentration_table = concentration_table(run, results.grids);
    }
    if (run.input.CHIQ_TABLE) {
        results.CHIQ_GRID = CHIQ(run, results.grids.CONC_GRID);
    }
    return results;
}

}  // namespace transport
