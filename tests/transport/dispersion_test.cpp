// From the source to the ground: plume rise, spreading, depletion, and their sum over the grid.
#include "transport/model/dispersion.h"

#include "tests/transport/simple_run.h"
#include "transport/model/air_results.h"
#include "transport/model/plume_rise.h"
#include "transport/model/source_view.h"

namespace transport {
namespace {

using formats::PlumeRiseType;
using testing::ElementsAre;
using testing::FieldsAre;

/// Of the simple run: 31709.8 pCi/s x 2.0056 / (35.026 m x 2 m/s x 1000 m), in pCi/cm3.
constexpr double PLAIN_AIR = 0.90785e-6;
// The first ring of the sector into which the simple run's wind carries the plume.
constexpr Location DOWNWIND{NORTH, 0};

// All rises are worked out with u_a = 4, not u_h = 3, and added to the 20 m stack. Momentum gives
// 1.5 x 10 m/s x 2 m / 4 m/s = 7.5 m. The two class F distances lie on either side of the point
// where the growing plume gives way to the level formula.
TEST(PlumeRise, FollowsTheKindOfRiseTheClassAndTheDistance) {
    const struct {
        PlumeRiseType type;
        Stability stability;
        double distance;
        double height;
    } cases[] = {
        {PlumeRiseType::buoyant, Stability::D, 100, 22.872},
        {PlumeRiseType::buoyant, Stability::D, 5000, 24.558},  // level from ten stack heights on
        // Class F levels off at 149.7 m here, class E at 179.5 m.
        {PlumeRiseType::buoyant, Stability::F, 149, 23.746},
        {PlumeRiseType::buoyant, Stability::F, 150, 23.799},
        {PlumeRiseType::buoyant, Stability::E, 5000, 24.288},
        {PlumeRiseType::momentum, Stability::A, 100, 27.5},
        {PlumeRiseType::fixed, Stability::E, 100, 35},
    };
    auto run = simple_run();
    // The temperature gradients start at class E, so class F uses the second one.
    run.TG = {0.0728F, 0.109F, 0.1455F};
    // Indexed by stability class from A on: class E takes the 15, which makes 35 m.
    run.input.FIXED_RISE = {1, 2, 3, 4, 15, 6, 7};
    const formats::Source source{.HEIGHT = 20, .DIAMETER = 2, .EXIT_VELOCITY = 10, .HEAT_RELEASE = 1000};
    for (const auto& c : cases) {
        run.input.PLUME_RISE_TYPE = c.type;
        const Condition condition{.stability = c.stability, .u_a = 4, .u_h = 3};
        EXPECT_THAT(effective_height(run, source, condition, c.distance), IsAbout(c.height));
    }
}

TEST(Dispersion, ARangeIncludesItsLastDistance) {
    EXPECT_EQ(distance_range(1000), 0);
    EXPECT_EQ(distance_range(1000.5), 1);
    EXPECT_EQ(distance_range(3000), 1);
    EXPECT_EQ(distance_range(10000), 2);
    EXPECT_EQ(distance_range(10001), 3);
}

// sigma_y cancels out of every result, so nothing else would show a wrong digit in its tables.
TEST(Dispersion, ThePowerLawsOfNeighbouringRangesMeet) {
    for (const Stability stability : STABILITY_CLASSES) {
        // A border still belongs to the range below it, so 0.01 m more selects the next power law.
        // The two laws may differ by 2 percent there.
        for (const double border : {1000, 3000, 10000}) {
            EXPECT_NEAR(sigma_y(stability, border + 0.01) / sigma_y(stability, border), 1, 0.02)
                << "class " << index(stability) << " at " << border;
        }
    }
}

// The search goes in steps of 100 m until sigma_z passes 0.47 of the lid's height above the plume.
// The last argument is the slope at which the plume sinks, which raises that limit with distance
// and so moves the answer outwards.
TEST(Dispersion, TheLidIsFoundToTheNext100Metres) {
    EXPECT_THAT(sigma_z(Stability::D, 1000), IsAbout(35.026));
    EXPECT_EQ(lid_distance(Stability::D, 0, 1000, 0), 25100);
    EXPECT_EQ(lid_distance(Stability::A, 0, 1000, 0), 2400);    // x / 5.02 passes 470 m at 2359 m
    EXPECT_EQ(lid_distance(Stability::A, 0, 1000, 0.1), 3100);  // and 470 m + 0.047 x at 3088 m
    // Already passed within the first step, at about 24 m; the result is still a whole step and
    // not 0.
    EXPECT_EQ(lid_distance(Stability::A, 0, 10, 0), 100);
    EXPECT_EQ(lid_distance(Stability::G, 3, 1000, 0), 111000);  // never
}

TEST(Depletion, IsInterpolatedWithinTheTableAndExtendedBeyondIt) {
    // The entries are linear in row and column, so each expected value can be worked out by hand.
    // At 1.25 m and 50 m, half a row adds 0.005 and half a column takes off 0.01: 0.595. Below the
    // first distance the fraction runs from 1 at the source, so 17.5 m gives 0.8. Beyond the last
    // entries the last slope goes on, but the result stays between 0 and 1.
    DepletionTable table{};
    for (std::size_t column = 0; column < REFA_DISTANCES.size(); ++column) {
        for (std::size_t row = 0; row < REFA_HEIGHTS.size(); ++row) {
            table[column][index(Stability::C)][row] = static_cast<float>(0.6 + 0.01 * row - 0.02 * column);
        }
    }
    const struct {
        double height, distance, fraction;
    } cases[] = {
        {1, 35, 0.6},    {0.5, 35, 0.6},    {1.25, 50, 0.595}, {30, 0, 1},
        {1, 17.5, 0.8},  {1, 200000, 0.22}, {1, 310000, 0.20}, {400, 35, 0.93},
        {500, 35, 0.94}, {5000, 35, 1},     {1, 9e6, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(QY(Stability::C, 0.01, c.height, 1, c.distance, table), c.fraction, 1e-6)
            << c.height << " m high at " << c.distance;
    }
    // The table holds for a ratio of deposition velocity to wind speed of 0.01; other ratios
    // become a power. Here 0.04 / 2 is twice that, so 0.6 is squared.
    EXPECT_THAT(QY(Stability::C, 0.04, 1, 2, 35, table), IsAbout(0.36));
    EXPECT_EQ(QY(Stability::C, 0.0018, 1, 2, 9e6, table), 0);  // no root of a negative fraction
    // Without deposition nothing is lost, even where the extended table would give 0.
    EXPECT_EQ(QY(Stability::C, 0, 1, 2, 9e6, table), 1);
}

TEST(SpeedWeights, KeepBothMeansFrom1To6MetresASecond) {
    // The arguments are the mean speed and the harmonic mean, so the weights for 1, 3 and 6 m/s
    // must add up to 1, average 3, and have reciprocals that average 1/2.
    const auto [w1, w2, w6] = speed_weights(3, 2);
    EXPECT_THAT(w1 + w2 + w6, IsAbout(1));
    EXPECT_THAT(w1 + 3 * w2 + 6 * w6, IsAbout(3));
    EXPECT_NEAR(w1 + w2 / 3 + w6 / 6, 0.5, 1e-3);
    EXPECT_THAT(speed_weights(6, 5).w2, IsAbout(-99));
    // Just outside 1 to 6 m/s the mean speed itself carries the whole weight; 6 exactly is still
    // split.
    EXPECT_THAT(speed_weights(6.01, 5), FieldsAre(0, 1, 0));
    EXPECT_THAT(speed_weights(0.99, 0.8), FieldsAre(0, 1, 0));
}

TEST(SourceView, OnlyAnAreaOf10MetresOrMoreIsSpreadAndOnlyCloseBy) {
    EXPECT_THAT(AREA_DIAMETER(314.159F), IsAbout(20));
    // A point source keeps its true distance and fills one sector with its full weight.
    const auto point_at = [](double distance) { return FieldsAre(distance, ElementsAre(FieldsAre(0, 1))); };
    EXPECT_THAT(view_source(9.9, 1), point_at(1));
    EXPECT_THAT(view_source(10, 26), point_at(26));
    // At 2.5 diameters the source still counts as an area, at 2.6 no longer. The effective
    // distance shrinks a little, but one sector is enough.
    EXPECT_THAT(view_source(10, 25), FieldsAre(IsAbout(24.934), ElementsAre(FieldsAre(0, 1))));
}

TEST(SourceView, TheWindowWidensUntilTheSourceSurroundsTheLocation) {
    const auto sector = [](int offset, double weight) { return FieldsAre(offset, IsAbout(weight)); };
    // The source is two sectors wide here: the middle one is covered fully and each neighbour by
    // half, which gives 1/4, 1/2 and 1/4.
    EXPECT_THAT(view_source(200, 225.68).window,
                ElementsAre(sector(-1, 0.25), sector(0, 0.5), sector(1, 0.25)));
    const double third = 1.0 / 3;
    EXPECT_THAT(view_source(200, 150.46).window,
                ElementsAre(sector(-1, third), sector(0, third), sector(1, third)));

    const SourceView inside = view_source(200, 80);  // 6.25 sectors wide
    EXPECT_THAT(inside.X_EFF, IsAbout(63.496));
    // Five full sectors weigh 1 / 6.25 = 0.16 each. The remaining 1.25 is shared by the two outer
    // ones, 0.625 / 6.25 = 0.1 each.
    ASSERT_EQ(inside.window.size(), 7);
    EXPECT_THAT(inside.window[0], sector(-3, 0.1));
    EXPECT_THAT(inside.window[1], sector(-2, 0.16));

    const SourceView centre = view_source(200, 1);
    EXPECT_THAT(centre.X_EFF, IsAbout(39.685));
    // The window covers the full circle of 16 sectors, but offsets -8 and 8 name the same sector,
    // so it appears twice with half the weight.
    ASSERT_EQ(centre.window.size(), 17);
    EXPECT_THAT(centre.window[15], sector(7, 1.0 / 16));
    EXPECT_THAT(centre.window[16], sector(8, 0.5 / 16));
}

TEST(PlumeDecay, FollowsTheLinksInListOrderAndDropsWhatIsSlow) {
    // IAN counts from 1. The first nuclide copies the third's 3 before the third takes 0.01 from
    // the fifth; the last one looks at the third afterwards and gets 0.01. The second copies
    // 0.005, which is dropped to 0 as too slow, while 0.01 is kept.
    const std::vector<formats::Nuclide> nuclides = {{.IAN = 3}, {.IAN = 4}, {.IAN = 5}, {}, {}, {.IAN = 3}};
    std::vector<NuclideConstants> constants;
    for (const float decay : {1.0F, 2.0F, 3.0F, 0.005F, 0.01F, 6.0F}) {
        constants.push_back({.DECAY_CONSTANT = decay});
    }
    EXPECT_THAT(plume_decay_constants(nuclides, constants), ElementsAre(3, 0, 0.01F, 0, 0.01F, 0.01F));
}

TEST(Grids, AGasReachesOnlyTheSectorDownwindAndDepositsNothing) {
    auto run = simple_run();
    add_nuclide(run, "KR-85");
    const TransportGrids grids = disperse(run);
    EXPECT_THAT(grids.CONC_GRID[0][DOWNWIND], IsAbout(PLAIN_AIR));
    EXPECT_EQ((grids.CONC_GRID[0][{NORTH + 1, 0}]), 0);
    EXPECT_EQ(grids.DEP_GRID[0][DOWNWIND], 0);
}

TEST(Grids, ATallPlumeReachesTheGroundOnlyByRainBySettlingOrOnceItIsMixed) {
    auto run = simple_run();
    run.input.DIST = {1000, 1500};
    run.input.sources[0].HEIGHT = 351;  // just over 10 sigma_z at the first ring
    // Sinking 1 m/s for the 500 s to the first ring, the dust has come down more than 351 m and
    // gives the value of a plume at ground level.
    add_nuclide(run, "DUST").VG = 1;
    // Rain washes out the whole column whatever its height, so there is a deposit without any air
    // concentration. 500 s at 1e-4 /s leave e^-0.05 of the plume.
    add_nuclide(run, "MIST").SC = 1e-4F;
    TransportGrids grids = disperse(run);
    EXPECT_THAT(grids.CONC_GRID[0][DOWNWIND], IsAbout(PLAIN_AIR));
    EXPECT_EQ(grids.CONC_GRID[1][DOWNWIND], 0);
    // 1e-4 /s x 31709.8 pCi/s x e^-0.05 x 2.5137 / (2 m/s x 1000 m)
    EXPECT_THAT(grids.DEP_GRID[1][DOWNWIND], IsAbout(3.7911e-7));

    run.input.LID_HEIGHT = 50;  // reached at 600 m, so mixed from 1200 m on
    // Depletion starts where the plume is mixed: 0.1 m/s over the 300 m from 1200 m on, at 2 m/s
    // and through 50 m of air, gives the exponent 0.3.
    add_nuclide(run, "IODINE").VD = 0.1F;
    grids = disperse(run);
    // 31709.8 pCi/s x e^-0.3 x 2.5137 / (50 m x 2 m/s x 1500 m)
    EXPECT_THAT((grids.CONC_GRID[2][{NORTH, 1}]), IsAbout(0.39367e-6));
}

TEST(Grids, OnlyFromTheFirstSourceDoesANuclideDecayAsItsTwin) {
    auto run = simple_run(2);
    add_nuclide(run, "IDLE").RELEASE_RATE = {0, 1};  // no twin for anyone
    add_nuclide(run, "TWIN").RELEASE_RATE = {1, 0};
    add_nuclide(run, "FIRST").RELEASE_RATE = {3, 0};
    add_nuclide(run, "SECOND").RELEASE_RATE = {0, 3};
    add_nuclide(run, "BRIEF").RELEASE_RATE = {3, 0};
    // FIRST is below the limit and takes over the air of TWIN, three times as much and without
    // decay. SECOND has no release from the first source and BRIEF is above the limit, so both
    // decay over 500 s by their own constants: 1.2 x 500 / 86400 gives 0.99308.
    run.PLUME_LAMBDA = {1, 0, 1.2F, 1.2F, 1.3F};  // the limit at 1000 m is 1.22 a day
    const auto air = disperse(run).CONC_GRID;
    EXPECT_THAT(air[2][DOWNWIND], IsAbout(3 * PLAIN_AIR));
    EXPECT_THAT(air[3][DOWNWIND], IsAbout(3 * PLAIN_AIR * 0.99308));
    EXPECT_THAT(air[4][DOWNWIND], IsAbout(3 * PLAIN_AIR * 0.99250));
}

TEST(Grids, ASpreadSourceDoesNotMoveTheNextOne) {
    auto run = simple_run(2);
    // About 5 km across, so the ring at 1000 m lies inside the source and gets the same air on
    // every side. The second source must still start from its own distance and sector.
    run.input.sources[0].SOURCE_AREA = 2e7;
    add_nuclide(run, "WIDE").RELEASE_RATE = {1, 0};
    add_nuclide(run, "SMALL").RELEASE_RATE = {0, 1};
    const auto air = disperse(run).CONC_GRID;
    const Location upwind{SOUTH, 0};
    EXPECT_GT(air[0][upwind], 0);
    EXPECT_THAT(air[0][upwind], IsAbout(air[0][DOWNWIND]));
    EXPECT_THAT(air[1][DOWNWIND], IsAbout(PLAIN_AIR));
    EXPECT_EQ(air[1][upwind], 0);
}

TEST(AirResults, WetDepositionIsNeverRoundingsLeftover) {
    auto run = simple_run();
    run.input.CONC_TABLE = true;
    run.input.DIST = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    add_nuclide(run, "DRY").VD = 0.035F;
    add_nuclide(run, "DAMP").VD = 0.035F;
    run.input.nuclides[1].SC = 1e-20F;
    const auto table = CONCEN(run).concentration_table;
    // 0.035 m/s are 3.5 cm/s, and the air is in pCi/cm3.
    EXPECT_THAT(table[0].toward(NORTH)[9].dry, IsAbout(3.5 * PLAIN_AIR));
    // DRY must have exactly 0. With the tiny washout of DAMP, rounding may swallow the wet part
    // but must not turn it negative.
    for (const Location at : locations(run.input.NDIST())) {
        EXPECT_EQ(table[0][at].wet, 0);
        EXPECT_GE(table[1][at].wet, 0);
    }
}

TEST(AirResults, ChiOverQIsPerReleaseOfAllSourcesAnd0WithoutAny) {
    auto run = simple_run(2);
    run.input.CHIQ_TABLE = true;
    add_nuclide(run, "SOME").RELEASE_RATE = {2, 5};
    add_nuclide(run, "NONE").RELEASE_RATE = {0, 0};
    const auto CHIQ_GRID = CONCEN(run).CHIQ_GRID;
    // PLAIN_AIR is 0.90785 pCi/m3 for 31709.8 pCi/s, and their ratio is this value. Air and
    // release both grow by 2 + 5 = 7, which cancels out.
    EXPECT_THAT(CHIQ_GRID[0][DOWNWIND], IsAbout(2.8630e-5));
    // A total release of 0 must not end in a division by zero.
    EXPECT_EQ(CHIQ_GRID[1][DOWNWIND], 0);
}

}  // namespace
}  // namespace transport
