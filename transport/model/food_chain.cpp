#include "transport/model/food_chain.h"

#include <algorithm>

#include "formats/run_input.h"
#include "transport/model/crops.h"
#include "transport/model/numerics.h"
#include "transport/model/specific_activity.h"
#include "transport/model/units.h"

namespace transport {
namespace {

/// Where a nuclide comes from. A daughter that any source releases has a deposition of its own.
enum class Origin { released, grown_in, both };

Origin origin_of(const formats::Nuclide& nuclide) {
    if (!formats::has_parent(nuclide)) {
        return Origin::released;
    }
    const bool released = std::ranges::any_of(nuclide.RELEASE_RATE, [](float rate) { return rate != 0; });
    return released ? Origin::both : Origin::grown_in;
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
    const double average = supply.area_average(effective);  // AREA_DEP_VEG, AREA_DEP_BEEF or AREA_DEP_MILK

    PolarGrid<double> factors;
    for (const Location at : everywhere) {
        // A released daughter can lack ingrowth here and still come down.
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

}  // namespace

PolarGrid<Intakes> food_intakes(const Run& run, int n, const TransportGrids& grids,
                                const FoodSupplies& food) {
    const formats::NuclideName& name = run.input.nuclides[n].NUC_NAME;
    if (name == TRITIUM) {
        return tritium_intakes(run, n, grids.CONC_GRID[n], food);
    }
    if (name == CARBON_14) {
        return carbon_intakes(run, n, grids.CONC_GRID[n], food);
    }
    return intakes_from_deposition(run, n, deposition_of(run, n, grids), food);
}

PolarGrid<double> ground_deposit(const Run& run, int n, const TransportGrids& grids) {
    const Deposition deposition = deposition_of(run, n, grids);
    const double removal_per_day =
        double{run.constants[n].DECAY_CONSTANT} + run.input.nuclides[n].SURFACE_DECAY;
    const double seconds = buildup(removal_per_day, BUILDUP_DAYS(run.parameters)) * SECONDS_PER_DAY;
    PolarGrid<double> deposit;
    for (const Location at : locations(run.input.NDIST())) {
        const double DEP_TOTAL = deposition.own[at] + deposition.INGROWTH_DEP[at];
        deposit[at] = DEP_TOTAL * seconds * CI_M2_PER_PCI_CM2;
    }
    return deposit;
}

}  // namespace transport
