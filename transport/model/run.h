// Everything that the model starts from.
#pragma once

#include <array>
#include <vector>

#include "formats/population_file.h"
#include "formats/run_input.h"
#include "formats/wind_file.h"
#include "transport/model/depletion.h"
#include "transport/model/polar_grid.h"

namespace transport {

/// The two nuclides that enter food with the air's water and carbon, not by deposition.
inline constexpr formats::NuclideName TRITIUM = "H-3";
inline constexpr formats::NuclideName CARBON_14 = "C-14";

/// The vertical temperature gradients of the stable classes E, F and G, K/m.
using TemperatureGradients = std::array<float, 3>;

/// How people, crops and cattle live: the groups USAG, POOL and AGDT of DEFAULT.DAT.
struct PathwayParameters {
    float BRTHRT = 0;  ///< breathing rate, cm3/h
    float DD1 = 0;     ///< fraction of the activity that stays on washed vegetables
    float UF = 0;      ///< meat eaten, kg/y
    float UL = 0;      ///< leafy vegetables eaten, kg/y
    float UM = 0;      ///< milk drunk, L/y
    float UV = 0;      ///< produce eaten, kg/y

    float DILFAC = 0;  ///< dilution factor for water, cm; only printed
    float USEFAC = 0;  ///< fraction of the time spent swimming; only printed

    float FSUBG = 0;   ///< fraction of the produce that is grown in the garden of interest
    float FSUBL = 0;   ///< the same for leafy vegetables
    float FSUBP = 0;   ///< fraction of the year in which cattle graze
    float FSUBS = 0;   ///< fraction of their feed that is then pasture grass
    float LAMW = 0;    ///< removal from leaves by weathering, per hour
    float MSUBB = 0;   ///< muscle of an animal at slaughter, kg
    float P = 0;       ///< dry soil of the plow layer, kg/m2
    float QSUBF = 0;   ///< dry feed eaten by an animal, kg/day
    float R1 = 0;      ///< fraction of the deposition that pasture intercepts
    float R2 = 0;      ///< the same for vegetables
    float TAUBEF = 0;  ///< fraction of the herd slaughtered, per day
    float TSUBE1 = 0;  ///< exposure of pasture grass while it grows, h
    float TSUBE2 = 0;  ///< the same for vegetables
    float TSUBF = 0;   ///< from feed through milk to people, days
    float TSUBH1 = 0;  ///< delay before pasture grass is eaten, h
    float TSUBH2 = 0;  ///< the same for stored feed
    float TSUBH3 = 0;  ///< the same for leafy vegetables
    float TSUBH4 = 0;  ///< the same for produce
    float TSUBS = 0;   ///< from slaughter to the table, days
    float VSUBM = 0;   ///< milk of one cow, L/day
    float YSUBV1 = 0;  ///< yield of pasture, kg/m2
    float YSUBV2 = 0;  ///< yield of vegetables, kg/m2
    float TSUBB = 0;   ///< time for which activity builds up in the soil, years

    /// TSUBB in days.
    double BUILDUP_DAYS() const;
};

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

/// Whether the nuclide grows in from others. Without its first link the later ones count for nothing.
inline bool has_parents(const formats::Nuclide& nuclide) {
    return nuclide.parents.front().list_position != 0;
}

/// PLUME_LAMBDA. A short-lived daughter travels in equilibrium with the ancestor that its IAN names, and so
/// fades at the ancestor's rate. Decay that is too slow to matter on the way counts as none.
std::vector<float> plume_decay_constants(const std::vector<formats::Nuclide>& nuclides,
                                         const std::vector<NuclideConstants>& constants);

}  // namespace transport
