#include "transport/model/food_supply.h"

#include <algorithm>
#include <numeric>

#include "transport/model/units.h"

namespace transport {
namespace {

FoodSupply as_requested(const formats::FoodFractions& fractions) {
    const double within_area = double{fractions.FRAC_HOME} + fractions.FRAC_AREA;
    if (within_area == 0) {
        return {.MIN_IMPORTED = 1};
    }
    return {.HOME_RATIO = fractions.FRAC_HOME / within_area,
            .MIN_IMPORTED = fractions.FRAC_IMPORTED / (within_area + fractions.FRAC_IMPORTED)};
}

/// `producers` are the cattle or the square metres at a location of each ring. `yield` is what one of them
/// gives, and `demand` what all the people eat, in the same unit.
template <typename Amount>
FoodSupply balance(const formats::FoodFractions& fractions, const std::vector<Amount>& producers,
                   double yield, double demand) {
    FoodSupply supply = as_requested(fractions);
    // VEG_AREA_TOTAL, BEEF_TOTAL or MILK_TOTAL. As a double, no number of cattle wraps it.
    const double total = NUM_DIRECTIONS * std::accumulate(producers.begin(), producers.end(), 0.0);
    for (const Amount amount : producers) {
        supply.production_share.push_back(total == 0 ? 0 : static_cast<double>(amount) / total);
    }
    const double production = total * yield;
    const double SUPPLY_FRACTION = production >= demand ? 1 : production / demand;
    const double within_area = std::min(1 - supply.MIN_IMPORTED, SUPPLY_FRACTION);
    supply.home = within_area * supply.HOME_RATIO;
    supply.area = within_area - supply.home;
    return supply;
}

}  // namespace

FoodSupplies balance_food_supplies(const Run& run, const FoodDistributions& farms) {
    double POP_TOTAL = 0;
    for (const Location at : locations(run.input.NDIST())) {
        POP_TOTAL += run.population.POP_GRID[at.direction][at.ring];
    }
    const formats::FoodData& food = run.input.food;
    const PathwayParameters& p = run.parameters;
    return {
        // A year's harvest, and a day's meat and milk.
        .vegetables =
            balance(food.vegetables, farms.VEG_CROP_AREA, p.YSUBV2, POP_TOTAL * p.UV + POP_TOTAL * p.UL),
        .meat = balance(food.meat, farms.BEEF_CATTLE, double{p.TAUBEF} * p.MSUBB,
                        POP_TOTAL * p.UF * YEARS_PER_DAY),
        .milk = balance(food.milk, farms.MILK_CATTLE, p.VSUBM, POP_TOTAL * p.UM * YEARS_PER_DAY),
    };
}

}  // namespace transport
