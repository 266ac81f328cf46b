// From the air and the ground to people: farms, crops, intakes and radon progeny.
#include "tests/transport/simple_run.h"
#include "transport/model/crops.h"
#include "transport/model/exposures.h"
#include "transport/model/food_chain.h"
#include "transport/model/numerics.h"

namespace transport {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr Location HERE{NORTH, 0};
constexpr Location THERE{SOUTH, 0};

// A run with one population ring for each outer radius given. The distances in metres and the
// radii in kilometres must stay equally long; each added ring is placed at 1000 m.
Run population_run(const std::vector<float>& rings_km) {
    Run run = simple_run();
    run.input.RUN_TYPE = formats::RunType::population;
    run.input.DIST.resize(rings_km.size(), 1000);
    run.population.POP_DIST = rings_km;
    return run;
}

TEST(Farms, FollowTheAreaOfEachRingOutsideTheSite) {
    auto run = population_run({0.5, 1, 2});
    run.input.food = {.BEEF_DENSITY = 10, .MILK_DENSITY = 5, .VEG_FRACTION = 0.1F};
    // A sector's part of the second ring is pi x (1 - 0.25) / 16 = 0.147262 km2, or 14.7 hectares.
    // Ten head on each make 147, while milk cattle are rounded from 73.6 to 74. The ring that ends
    // at 0.5 km has no farms.
    const FoodDistributions farms = CALC_FOOD_DISTRIBUTIONS(run);
    EXPECT_THAT(farms.BEEF_CATTLE, ElementsAre(0, 147, 589));
    EXPECT_THAT(farms.MILK_CATTLE, ElementsAre(0, 74, 295));
    EXPECT_THAT(farms.VEG_CROP_AREA, ElementsAre(0, IsAbout(14726.2), IsAbout(58904.9)));

    run.input.RADON_RUN = true;
    // A radon run uses the same fixed numbers everywhere, whatever the densities and areas are.
    EXPECT_THAT(CALC_FOOD_DISTRIBUTIONS(run), FieldsAre(Each(4), Each(2), Each(10000)));
}

TEST(FoodSupply, AnIndividualsFractionsAreOnlyNormalised) {
    auto run = simple_run();
    // Each group gives the home, area and imported shares. They are divided by their sum, so 3 and
    // 1 become 0.75 and 0.25; three zeros mean that everything is imported.
    run.input.food = {.vegetables = {0.3F, 0.3F, 0.3F}, .milk = {0, 0, 0}, .meat = {0, 3, 1}};
    const FoodSupplies food = balance_food_supplies(run, CALC_FOOD_DISTRIBUTIONS(run));
    const auto third = IsAbout(1.0 / 3);
    const auto equal_shares = Each(1.0 / 16);
    // The fields are the home part of the local food, then the imported, home and area shares,
    // then each location's part of the production.
    EXPECT_THAT(food.vegetables, FieldsAre(0.5, third, third, third, equal_shares));
    EXPECT_THAT(food.milk, FieldsAre(0, 1, 0, 0, equal_shares));
    EXPECT_THAT(food.meat, FieldsAre(0, 0.25, 0, 0.75, equal_shares));
}

TEST(FoodSupply, WhatTheAreaCannotProduceIsImported) {
    auto run = population_run({1});
    // 160 people need 180 + 20 kg of vegetables each, 32000 kg in all. The 16 locations grow 2000
    // m2 x 0.5 kg/m2 each, 16000 kg. This half is split in the wanted ratio of 0.2 to 0.6, into
    // 0.125 and 0.375.
    run.population.POP_GRID[NORTH][0] = 160;
    run.parameters = {.UF = 365,
                      .UL = 20,
                      .UM = 365,
                      .UV = 180,
                      .MSUBB = 200,
                      .TAUBEF = 0.004F,
                      .VSUBM = 10,
                      .YSUBV2 = 0.5};
    const formats::FoodFractions fractions{0.2F, 0.6F, 0.2F};
    run.input.food = {fractions, fractions, fractions};
    // Half the vegetables that are needed, no milk, and more head of beef cattle than 32 bits can count.
    const FoodSupplies food = balance_food_supplies(
        run, {.BEEF_CATTLE = {200'000'000}, .MILK_CATTLE = {0}, .VEG_CROP_AREA = {2000}});
    EXPECT_THAT(food.vegetables.home, IsAbout(0.125));
    EXPECT_THAT(food.vegetables.area, IsAbout(0.375));
    EXPECT_THAT(food.meat.area, IsAbout(0.6));
    EXPECT_EQ(food.milk.home + food.milk.area, 0);

    PolarGrid<float> deposition;
    deposition[HERE] = 16;
    // The average is weighted by production, which is equal at the 16 locations, so 16 at one of
    // them gives 1.
    EXPECT_EQ(food.meat.area_average(deposition), 1);
    // Without any milk cattle there are no weights, and the average must be 0 and not NaN.
    EXPECT_EQ(food.milk.area_average(deposition), 0);
}

TEST(Crops, TakeUpThroughLeavesAndRoots) {
    const Crop crop{.INTERCEPT = 0.2, .RETAIN = 0.5, .UPTAKE = 0.1, .YIELD = 2, .EXPOSE_H = 1440};
    // With no decay constant, the leaves lose activity by weathering alone: 0.2 x 0.5 / (2 x
    // 0.0021) x (1 - e^(-0.0021 x 1440)) = 22.652. The roots take up 0.1 x 876000 h / 215 =
    // 407.44, which is 0.9473 of the sum.
    const CropTransfer transfer = CV(crop, {}, {.LAMW = 0.0021F, .P = 215, .TSUBB = 100});
    EXPECT_THAT(transfer, FieldsAre(IsAbout(22.652), IsAbout(407.44), IsAbout(0.9473)));
    EXPECT_THAT(transfer.CROP_CONC(1, 0), IsAbout(430.09));
    // The second argument is ingrowth in the soil, which never lay on the leaves and counts
    // through the roots alone.
    EXPECT_THAT(transfer.CROP_CONC(0, 1), IsAbout(407.44));
}

TEST(Buildup, IsContinuousWhereTheSeriesTakesOver) {
    EXPECT_EQ(buildup(0, 100), 100);
    // The closed form (1 - e^-0.03) / 0.0003 gives 98.5149. Both sides of the switch must agree
    // with it.
    EXPECT_NEAR(buildup(0.0003 - 1e-12, 100), 98.5149, 2e-4);
    EXPECT_NEAR(buildup(0.0003 + 1e-12, 100), 98.5149, 2e-4);
}

/// A stable parent and its daughter. A deposition of 1 pCi/cm2/s puts one UNIT of activity on the leaves
/// of a year's vegetables, and three UNITs into them through the roots. Half of them are grown at home,
/// half all over the 16 locations.
class FoodChain : public testing::Test {
protected:
    // From pCi/cm2/s to pCi/m2 in a year: 3600 s x 10000 cm2 = 3.6e7 for each of the 8760 hours.
    static constexpr double UNIT = 3.6e7 * 8760;
    static constexpr int PARENT = 0;
    static constexpr int DAUGHTER = 1;

    FoodChain() {
        run.parameters = {.DD1 = 1,
                          .UV = 1,
                          .FSUBG = 1,
                          .P = 1,
                          .R2 = 1,
                          .TSUBE2 = 8760,
                          .YSUBV1 = 1,
                          .YSUBV2 = 1,
                          .TSUBB = 1};
        run.input.food.vegetables = {0.5, 0.5, 0};
        add_nuclide(run, "PARENT");
        // Parents are numbered from 1, hence the + 1; the 2 is the factor that turns the parent's
        // deposit into ingrowth.
        add_nuclide(run, "DAUGHTER").parents[0] = {PARENT + 1, 2};
        // The decay constants stay 0, so nothing is lost over the year and the expected values
        // remain small whole numbers of units.
        run.constants.assign(2, {.EDIBLE_UPTAKE = 3});
    }

    Intakes intakes(int n, Location at) const {
        // Everything is worked out anew on each call, so a test can change the run or the grids
        // between two checks.
        return food_intakes(run, n, grids, balance_food_supplies(run, CALC_FOOD_DISTRIBUTIONS(run)))[at];
    }

    double units_eaten(int n, Location at) const { return intakes(n, at).total() / UNIT; }

    // The namespace is needed because testing::Test has a member named Run, which would hide the
    // type here.
    transport::Run run = simple_run();
    TransportGrids grids{NuclideGrids<float>(2), NuclideGrids<float>(2)};
};

TEST_F(FoodChain, MixesHomeAndAreaFoodWhereverAnythingDeposits) {
    grids.DEP_GRID[PARENT][HERE] = 16;
    // Each deposit counts 1 + 3 = 4 units. Home food follows the 16 here and area food the average
    // of 1, half each, which makes 34.
    EXPECT_THAT(units_eaten(PARENT, HERE), IsAbout(4 * (16 + 1) / 2.0));
    // Area food carries activity, but a location without any deposit of its own gets an intake of
    // 0.
    EXPECT_EQ(units_eaten(PARENT, THERE), 0);

    grids.DEP_GRID[PARENT][THERE] = 1e-44F;  // the area's average over this is beyond 32 bits
    EXPECT_THAT(units_eaten(PARENT, THERE), IsAbout(4 * 1 / 2.0));
}

TEST_F(FoodChain, IngrowthEntersThroughTheRootsAlone) {
    grids.DEP_GRID[PARENT][HERE] = 8;
    grids.DEP_GRID[DAUGHTER][THERE] = 4;
    // The parent's 8 become 16 of ingrowth, 48 units through the roots. The daughter's own 4 give
    // 16 units at the other location, so the area's average is (48 + 16) / 16 = 4.
    EXPECT_THAT(units_eaten(DAUGHTER, HERE), IsAbout((48 + (48 + 16) / 16.0) / 2));
    EXPECT_THAT(ground_deposit(run, DAUGHTER, grids)[HERE], IsAbout(16 * 1e-8 * 86400 * 365.24));

    run.constants[DAUGHTER].EDIBLE_UPTAKE = 0;
    // Ingrowth was the only source here, and without uptake none of it reaches the plants. The
    // other location keeps what lies on the leaves.
    EXPECT_EQ(units_eaten(DAUGHTER, HERE), 0);
    EXPECT_THAT(units_eaten(DAUGHTER, THERE), IsAbout((4 + 4 / 16.0) / 2));
}

TEST_F(FoodChain, ADaughterThatTheFirstSourceDoesNotReleaseIsAveragedByItsIngrowth) {
    // The area's average now comes from the ingrowth alone, 16 / 16 = 1, and is scaled by each
    // location's own units: 3 here, and 4 where the daughter itself deposits.
    run.input.nuclides[DAUGHTER].RELEASE_RATE = {0};
    grids.DEP_GRID[PARENT][HERE] = 8;
    grids.DEP_GRID[DAUGHTER][THERE] = 4;
    EXPECT_THAT(units_eaten(DAUGHTER, HERE), IsAbout(3 * (16 + 1) / 2.0));
    EXPECT_THAT(units_eaten(DAUGHTER, THERE), IsAbout(4 * (4 + 1) / 2.0));
}

TEST_F(FoodChain, LaterParentsCountPastAGapButNotWithoutTheFirst) {
    grids.DEP_GRID[PARENT][HERE] = 1;
    const double from_one = ground_deposit(run, DAUGHTER, grids)[HERE];
    // The slots between the first and the fifth are empty. The factors add up to 2 + 4, three
    // times the first alone.
    run.input.nuclides[DAUGHTER].parents[4] = {PARENT + 1, 4};
    EXPECT_THAT(ground_deposit(run, DAUGHTER, grids)[HERE], IsAbout(3 * from_one));
    // An empty first slot means no parents at all, although the fifth is still set.
    run.input.nuclides[DAUGHTER].parents[0] = {};
    EXPECT_EQ(ground_deposit(run, DAUGHTER, grids)[HERE], 0);
}

TEST_F(FoodChain, TritiumAndCarbonFollowTheAir) {
    // Meat now comes from home alone and follows the 16 pCi/m3 here, while milk comes from the
    // area and follows the average of 1. Vegetables keep half of each. No deposit is set, so the
    // whole intake must come from the air.
    run.input.food.meat = {1, 0, 0};
    run.input.food.milk = {0, 1, 0};
    run.parameters = {.UF = 80, .UL = 20, .UM = 100, .UV = 180};
    grids.CONC_GRID[PARENT][HERE] = 16e-6F;  // so the average is 1 pCi/m3
    run.input.nuclides[PARENT].NUC_NAME = "H-3";
    EXPECT_THAT(intakes(PARENT, HERE), FieldsAre(IsAbout(305519 + 10512), IsAbout(210678), IsAbout(22064)));
    run.input.nuclides[PARENT].NUC_NAME = "C-14";
    EXPECT_THAT(intakes(PARENT, HERE), FieldsAre(IsAbout(755178), IsAbout(1693582), IsAbout(38278)));
}

TEST(Radon, EachDistanceHasItsOwnEquilibriumInAnyOrder) {
    auto run = simple_run();
    // Out of order on purpose: each result must belong to the distance at its own place. The
    // fraction is the same at 100 and 150 m, and again at 19551 and 25000 m.
    run.input.DIST = {25000, 100, 1000, 175, 150, 19551};
    EXPECT_THAT(RADON_EXPOSURE_LEVELS(run, {}).EQUIL_FRACTION,
                ElementsAre(0.698F, 0.267F, 0.311F, 0.270F, 0.267F, 0.698F));
}

TEST(Radon, LevelsAreWeightedByPeopleAndOnlyARadonRunHasThem) {
    auto run = population_run({2});
    run.population.POP_GRID[NORTH][0] = 50;
    add_nuclide(run, "RN-222");
    TransportGrids grids{NuclideGrids<float>(1), NuclideGrids<float>(1)};
    grids.CONC_GRID[0][HERE] = grids.CONC_GRID[0][THERE] = 0.002F;
    // 0.002 pCi/cm3 are 2 pCi per litre. Without a radon run the concentration is still recorded,
    // but the fraction and the exposure stay 0.
    EXPECT_THAT(std::get<RadonRecords>(DOSEN(run, grids).records[0])[HERE], FieldsAre(0, 0, IsAbout(2)));

    run.input.RADON_RUN = true;
    const Exposures exposures = DOSEN(run, grids);
    const auto& records = std::get<RadonRecords>(exposures.records[0]);
    // 2 pCi per litre x 0.311 / 100 gives the level, and the 50 people here bring it to 0.311. The
    // other location has the same air but nobody living there, so it adds nothing to the
    // collective exposure.
    EXPECT_THAT(records[HERE], FieldsAre(0.311F, IsAbout(0.311), IsAbout(2)));
    EXPECT_THAT(records[THERE], FieldsAre(0.311F, 0, IsAbout(2)));
    EXPECT_THAT(exposures.radon->ADJUSTED_EXPOSURE[HERE], IsAbout(0.7));
    EXPECT_THAT(exposures.radon->COLLECTIVE_EXPOSURE, IsAbout(0.311));
}

}  // namespace
}  // namespace transport
