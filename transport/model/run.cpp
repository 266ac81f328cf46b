/*
 * Answers questions about a run from its input and population, and derives the decay rates that
 * nuclides have while airborne.
 */
#include "transport/model/run.h"

#include <algorithm>

#include "formats/intermediate_file.h"
#include "transport/model/units.h"

namespace transport {
namespace {

bool is_listed(const formats::RunInput& input, const formats::NuclideName& name) {
    return std::ranges::any_of(input.nuclides,
                               [&](const formats::Nuclide& nuclide) { return nuclide.NUC_NAME == name; });
}

}  // namespace

double BUILDUP_DAYS(const PathwayParameters& parameters) {
    return parameters.TSUBB * DAYS_PER_CALENDAR_YEAR;
}

bool Run::H3_PRESENT() const {
    return is_listed(input, TRITIUM);
}

bool Run::RADON_PRESENT() const {
    return is_listed(input, formats::RADON);
}

float Run::TEMPERATURE_C() const {
    return input.TEMPERATURE - ZERO_CELSIUS_K;
}

double Run::POP_WEIGHT(Location at) const {
    // The factor of 1 leaves an individual run's results per person; its population holds nobody
    // and would turn them all to 0.
    return input.is_population_run() ? population.POP_GRID[at.direction][at.ring] : 1;
}

std::vector<float> plume_decay_constants(const std::vector<formats::Nuclide>& nuclides,
                                         const std::vector<NuclideConstants>& constants) {
    constexpr float SLOWEST_DECAY_PER_DAY = 0.01F;
    std::vector<float> PLUME_LAMBDA(nuclides.size());
    // Fills one entry for each element of `constants`, which must run parallel to `nuclides` and
    // be no longer.
    std::ranges::transform(constants, PLUME_LAMBDA.begin(), &NuclideConstants::DECAY_CONSTANT);
    // In place and in list order: a link backward finds an adjusted value, a link forward a plain one.
    for (std::size_t n = 0; n < nuclides.size(); ++n) {
        // IAN counts from 1, and 0 means no ancestor: a nuclide with IAN 1 takes entry 0. It must
        // not exceed the length of the list.
        if (nuclides[n].IAN > 0) {
            PLUME_LAMBDA[n] = PLUME_LAMBDA[nuclides[n].IAN - 1];
        }
        // Tested after the copy, so a daughter is judged by its ancestor's rate. The limit
        // corresponds to a half-life of about 69 days.
        if (PLUME_LAMBDA[n] < SLOWEST_DECAY_PER_DAY) {
            PLUME_LAMBDA[n] = 0;
        }
    }
    return PLUME_LAMBDA;
}

}  // namespace transport
