/*
 * Turns a nuclide's concentration in air into a year's intakes with food and water, without a step
 * for deposition or for uptake by plants and cattle. Each yearly amount of food becomes the volume
 * of air that holds the same water or carbon, and that volume times pCi/cm3 gives pCi. The entry
 * points for tritium and carbon differ only in the volumes they pass on; one shared routine
 * combines these with the air each food was exposed to, as the food supplies work it out from the
 * local and the area-average concentration.
 */
#include "transport/model/specific_activity.h"

#include "formats/run_input.h"
#include "transport/model/units.h"

namespace transport {
namespace {

/// The cm3 of air that hold as much water, or as much carbon, as a year's food and drink.
struct AirEquivalents {
    double vegetables = 0;
    double meat = 0;
    double milk = 0;
    double drinking_water = 0;
};

// The diet is fixed here and takes nothing from the run's parameters. IN_FOOD comes to 125000
// cm3/g * 1560 g/day * 365 days = 7.1175E10 cm3, and the three shares must go on adding up to 1 so
// that all of it is handed out.
AirEquivalents tritium_equivalents() {
    constexpr double AIR_PER_WATER = 0.125 * CM3_PER_M3;  // cm3/g, at a humidity of 8 g/m3
    constexpr double WATER_IN_FOOD = 1560;                // g/day
    constexpr double VEGETABLE_SHARE = 0.505;
    constexpr double MEAT_SHARE = 0.185;
    constexpr double MILK_SHARE = 0.31;
    constexpr double WATER_DRUNK = 1440;                           // g/day
    constexpr double DRINKING_WATER_DILUTION = 0.057 * 0.1754386;  // a hundredth of the air's tritium
    constexpr double IN_FOOD = AIR_PER_WATER * WATER_IN_FOOD * DAYS_PER_YEAR;
    return {.vegetables = IN_FOOD * VEGETABLE_SHARE,
            .meat = IN_FOOD * MEAT_SHARE,
            .milk = IN_FOOD * MILK_SHARE,
            .drinking_water = AIR_PER_WATER * WATER_DRUNK * DAYS_PER_YEAR * DRINKING_WATER_DILUTION};
}

AirEquivalents carbon_equivalents(const PathwayParameters& p) {
    constexpr double AIR_PER_CARBON = 5555555.5;    // cm3/g, at 0.18 g/m3
    constexpr double CARBON_IN_VEGETABLES = 79.96;  // g/kg
    constexpr double CARBON_IN_MEAT = 238.16;       // g/kg
    constexpr double CARBON_IN_MILK = 68.9;         // g/L
    // UL and UV share one carbon content, so they are added first, in double. The drinking_water
    // left out here keeps its default of 0, which makes the water term of the shared formula
    // vanish for carbon.
    return {.vegetables = AIR_PER_CARBON * CARBON_IN_VEGETABLES * (double{p.UL} + p.UV),
            .meat = AIR_PER_CARBON * CARBON_IN_MEAT * p.UF,
            .milk = AIR_PER_CARBON * CARBON_IN_MILK * p.UM};
}

PolarGrid<Intakes> intakes_from_air(const Run& run, int n, const PolarGrid<float>& air,
                                    const AirEquivalents& equivalents, const FoodSupplies& food) {
    // The area averages of a nuclide with parents are those of its deposition alone.
    const bool is_daughter = formats::has_parent(run.input.nuclides[n]);
    const double AREA_AIR_VEG = is_daughter ? 0 : food.vegetables.area_average(air);
    const double AREA_AIR_BEEF = is_daughter ? 0 : food.meat.area_average(air);
    const double AREA_AIR_MILK = is_daughter ? 0 : food.milk.area_average(air);

    PolarGrid<Intakes> intakes;
    for (const Location at : locations(run.input.NDIST())) {
        // Drinking water depends on the local air alone, wherever the food comes from. It has no
        // field of its own: its activity is counted in VEG_INTAKE.
        intakes[at] = {
            .VEG_INTAKE = food.vegetables.as_eaten(air[at], AREA_AIR_VEG) * equivalents.vegetables +
                          air[at] * equivalents.drinking_water,
            .MEAT_INTAKE = food.meat.as_eaten(air[at], AREA_AIR_BEEF) * equivalents.meat,
            .MILK_INTAKE = food.milk.as_eaten(air[at], AREA_AIR_MILK) * equivalents.milk};
    }
    return intakes;
}

}  // namespace

PolarGrid<Intakes> tritium_intakes(const Run& run, int n, const PolarGrid<float>& air,
                                   const FoodSupplies& food) {
    return intakes_from_air(run, n, air, tritium_equivalents(), food);
}

PolarGrid<Intakes> carbon_intakes(const Run& run, int n, const PolarGrid<float>& air,
                                  const FoodSupplies& food) {
    return intakes_from_air(run, n, air, carbon_equivalents(run.parameters), food);
}

}  // namespace transport
