#include "transport/model/food_chain.h"

#include "transport/model/crops.h"
#include "transport/model/numerics.h"
#include "transport/model/units.h"

namespace transport {
namespace {

/// Where a nuclide comes from. Only the first link and the first source decide.
enum class Origin { released, grown_in, both };

Origin origin_of(const formats::Nuclide& nuclide) {
    if (nuclide.parents.front().list_position == 0) {
        return Origin::released;
    }
    return nuclide.RELEASE_RATE.front() == 0 ? Origin::grown_in : Origin::both;
}

/// How a nuclide gets onto the ground, pCi/cm2/s.
struct Deposition {
    Origin origin;
    const PolarGrid<float>& own;
    PolarGrid<double> INGROWTH_DEP;  ///< the rate that would leave as much as grows in from its parents
};

Deposition deposition_of(const Run& run, int n, const TransportGrids& grids) {
    const formats::Nuclide& nuclide = run.input.nuclides[n];
    Deposition deposition{.origin = origin_of(nuclide), .own = grids.DEP_GRID[n]};
    for (const formats::Parent& parent : nuclide.parents) {
        if (deposition.origin == Origin::released || parent.list_position == 0) {
            continue;
        }
        const PolarGrid<float>& of_parent = grids.DEP_GRID[parent.list_position - 1];
        for (const Location at : locations(run.input.NDIST())) {
            deposition.INGROWTH_DEP[at] += double{parent.ingrowth_factor} * of_parent[at];
        }
    }
    return deposition;
}

/// For each location, the activity in a food as it is eaten there over that in the food produced there.
/// The food comes from a crop that has the `ROOT_SHARE`.
PolarGrid<double> area_factors(const Run& run, const Deposition& deposition, double ROOT_SHARE,
                               const FoodSupply& supply) {
    const std::vector<Location> everywhere = locations(run.input.NDIST());
    PolarGrid<double> effective;  // the deposition to which the crop's activity is taken to be proportional
    for (const Location at : everywhere) {
        const double ingrowth = deposition.INGROWTH_DEP[at];
        effective[at] =
            deposition.origin == Origin::grown_in ? ingrowth : deposition.own[at] + ROOT_SHARE * ingrowth;
    }
    const double average = supply.area_average(effective);

    PolarGrid<double> factors;
    for (const Location at : everywhere) {
        // A daughter can lack ingrowth here and still come down from a source other than the first.
        const double local = effective[at] != 0 ? effective[at] : deposition.own[at];
        // This ratio is far beyond 32 bits where next to nothing deposits, though the intake is not.
        factors[at] = local == 0 ? 0 : supply.as_eaten(local, average) / local;
    }
    return factors;
}

struct CropTransfers {
    CropTransfer pasture;
    CropTransfer stored_feed;
    CropTransfer produce;
    CropTransfer leafy;
};

CropTransfers crop_transfers(const Run& run, int n) {
    const PathwayParameters& p = run.parameters;
    const NuclideConstants& constants = run.constants[n];
    const RemovalRates rates{.LAMI = constants.DECAY_CONSTANT * DAYS_PER_HOUR,
                             .LAMS = run.input.nuclides[n].SURFACE_DECAY * DAYS_PER_HOUR};
    const auto forage = [&](double delay) {
        return CV({.INTERCEPT = p.R1,
                   .UPTAKE = constants.FORAGE_UPTAKE,
                   .DELAY_H = delay,
                   .YIELD = p.YSUBV1,
                   .EXPOSE_H = p.TSUBE1},
                  rates, p);
    };
    const auto vegetable = [&](double delay) {
        return CV({.INTERCEPT = p.R2,
                   .RETAIN = p.DD1,
                   .UPTAKE = constants.EDIBLE_UPTAKE,
                   .DELAY_H = delay,
                   .YIELD = p.YSUBV2,
                   .EXPOSE_H = p.TSUBE2},
                  rates, p);
    };
    return {.pasture = forage(p.TSUBH1),
            .stored_feed = forage(p.TSUBH2),
            .produce = vegetable(p.TSUBH4),
            .leafy = vegetable(p.TSUBH3)};
}

/// Every nuclide but H-3 and C-14. Where none of it deposits there is no intake, not even from the area's
/// food.
PolarGrid<Intakes> intakes_from_deposition(const Run& run, int n, const Deposition& deposition,
                                           const FoodSupplies& food) {
    const CropTransfers crops = crop_transfers(run, n);
    const auto AREA_FACTOR_VEG = area_factors(run, deposition, crops.produce.ROOT_SHARE, food.vegetables);
    const auto AREA_FACTOR_MEAT = area_factors(run, deposition, crops.pasture.ROOT_SHARE, food.meat);
    const auto AREA_FACTOR_MILK = area_factors(run, deposition, crops.pasture.ROOT_SHARE, food.milk);

    const PathwayParameters& p = run.parameters;
    const NuclideConstants& constants = run.constants[n];
    const double decay = constants.DECAY_CONSTANT;
    const double grazed_share = double{p.FSUBP} * p.FSUBS;
    const double meat_per_feed = EEXP(-decay * p.TSUBS) * constants.MEAT_TRANSFER * p.QSUBF;
    const double milk_per_feed = EEXP(-decay * p.TSUBF) * constants.MILK_TRANSFER * p.QSUBF;

    PolarGrid<Intakes> intakes;
    for (const Location at : locations(run.input.NDIST())) {
        const auto in = [&](const CropTransfer& crop) {
            return crop.CROP_CONC(deposition.own[at] * M2_H_PER_CM2_S,
                                  deposition.INGROWTH_DEP[at] * M2_H_PER_CM2_S);
        };
        const double feed = grazed_share * in(crops.pasture) + (1 - grazed_share) * in(crops.stored_feed);
        const double garden = in(crops.produce) * p.UV * p.FSUBG + in(crops.leafy) * p.UL * p.FSUBL;
        intakes[at] = {.VEG_INTAKE = garden * AREA_FACTOR_VEG[at],
                       .MEAT_INTAKE = feed * meat_per_feed * p.UF * AREA_FACTOR_MEAT[at],
                       .MILK_INTAKE = feed * milk_per_feed * p.UM * AREA_FACTOR_MILK[at]};
    }
    return intakes;
}

/// For a nuclide that is as abundant in food's water or carbon as in the air's: the cm3 of air that hold as
/// much of it as a year's food and drink.
struct AirEquivalents {
    double vegetables = 0;
    double meat = 0;
    double milk = 0;
    double drinking_water = 0;
};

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
    return {.vegetables = AIR_PER_CARBON * CARBON_IN_VEGETABLES * (double{p.UL} + p.UV),
            .meat = AIR_PER_CARBON * CARBON_IN_MEAT * p.UF,
            .milk = AIR_PER_CARBON * CARBON_IN_MILK * p.UM};
}

PolarGrid<Intakes> intakes_from_air(const Run& run, int n, const PolarGrid<float>& air,
                                    const AirEquivalents& equivalents, const FoodSupplies& food) {
    // The area averages of a nuclide with parents are those of its deposition alone.
    const bool has_parents = origin_of(run.input.nuclides[n]) != Origin::released;
    const double AREA_AIR_VEG = has_parents ? 0 : food.vegetables.area_average(air);
    const double AREA_AIR_BEEF = has_parents ? 0 : food.meat.area_average(air);
    const double AREA_AIR_MILK = has_parents ? 0 : food.milk.area_average(air);

    PolarGrid<Intakes> intakes;
    for (const Location at : locations(run.input.NDIST())) {
        intakes[at] = {
            .VEG_INTAKE = food.vegetables.as_eaten(air[at], AREA_AIR_VEG) * equivalents.vegetables +
                          air[at] * equivalents.drinking_water,
            .MEAT_INTAKE = food.meat.as_eaten(air[at], AREA_AIR_BEEF) * equivalents.meat,
            .MILK_INTAKE = food.milk.as_eaten(air[at], AREA_AIR_MILK) * equivalents.milk};
    }
    return intakes;
}

}  // namespace

PolarGrid<Intakes> food_intakes(const Run& run, int n, const TransportGrids& grids,
                                const FoodSupplies& food) {
    const formats::NuclideName& name = run.input.nuclides[n].NUC_NAME;
    if (name == TRITIUM) {
        return intakes_from_air(run, n, grids.CONC_GRID[n], tritium_equivalents(), food);
    }
    if (name == CARBON_14) {
        return intakes_from_air(run, n, grids.CONC_GRID[n], carbon_equivalents(run.parameters), food);
    }
    return intakes_from_deposition(run, n, deposition_of(run, n, grids), food);
}

PolarGrid<double> ground_deposit(const Run& run, int n, const TransportGrids& grids) {
    const Deposition deposition = deposition_of(run, n, grids);
    const double removal_per_day =
        double{run.constants[n].DECAY_CONSTANT} + run.input.nuclides[n].SURFACE_DECAY;
    const double seconds = buildup(removal_per_day, run.parameters.BUILDUP_DAYS()) * SECONDS_PER_DAY;
    PolarGrid<double> deposit;
    for (const Location at : locations(run.input.NDIST())) {
        const double DEP_TOTAL = deposition.own[at] + deposition.INGROWTH_DEP[at];
        deposit[at] = DEP_TOTAL * seconds * CI_M2_PER_PCI_CM2;
    }
    return deposit;
}

}  // namespace transport
