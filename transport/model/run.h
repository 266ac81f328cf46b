// Everything that the model starts from.
#pragma once

#include <array>
#include <vector>

#include "formats/default_file.h"
#include "formats/population_file.h"
#include "formats/run_input.h"
#include "formats/wind_file.h"
#include "transport/model/depletion.h"
#include "transport/model/polar_grid.h"

namespace transport {

/// The two nuclides that enter food with the air's water and carbon, not by deposition.
inline constexpr formats::NuclideName TRITIUM = "H-3";
inline constexpr formats::NuclideName CARBON_14 = "C-14";

using formats::PathwayParameters;
using formats::TemperatureGradients;

/// TSUBB in days.
double BUILDUP_DAYS(const PathwayParameters& parameters);

/// What ALLRAD.DAT knows of a nuclide and its element.
struct NuclideConstants {
    float FORAGE_UPTAKE = 0;   ///< pCi/kg of dry forage per pCi/kg of dry soil
    float EDIBLE_UPTAKE = 0;   ///< pCi/kg of wet crop per pCi/kg of dry soil
    float MILK_TRANSFER = 0;   ///< days/L
    float MEAT_TRANSFER = 0;   ///< days/kg
    float DECAY_CONSTANT = 0;  ///< per day
};

struct Run {
    formats::RunInput input;
    TemperatureGradients TG{};
    PathwayParameters parameters;
    formats::WindStatistics<float> wind;
    formats::Population population;  ///< nobody, in individual runs
    DepletionTable REFA_TABLE{};
    std::vector<NuclideConstants> constants;  ///< of each nuclide
    std::vector<float> PLUME_LAMBDA;          ///< of each nuclide: its decay while airborne, per day

    bool H3_PRESENT() const;
    bool RADON_PRESENT() const;
    float TEMPERATURE_C() const;

    /// What the results of a location are multiplied by: its people, or 1 in an individual run.
    double POP_WEIGHT(Location at) const;

    /// Whether farming follows the run's densities. Otherwise every location farms alike.
    bool has_food_distributions() const {
        return input.is_population_run() && !input.RADON_RUN && !input.has_other_radon_code;
    }

    /// Whether the run's food fractions stand, however little the area produces.
    bool FIXED_FOOD_FRACTIONS() const { return !input.is_population_run(); }
};

/// PLUME_LAMBDA. A short-lived daughter travels in equilibrium with the ancestor that its IAN names, and so
/// fades at the ancestor's rate. Decay that is too slow to matter on the way counts as none.
std::vector<float> plume_decay_constants(const std::vector<formats::Nuclide>& nuclides,
                                         const std::vector<NuclideConstants>& constants);

}  // namespace transport
