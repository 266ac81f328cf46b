// The model on figures small enough to work by hand. The worked cases cover its main paths at full size.
#include <gmock/gmock.h>

#include "tabulator/model/results.h"
#include "tabulator/model/sort.h"

namespace tabulator {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Within a millionth of the value, so a value of 0 must be met exactly. It must not be negative,
// as DoubleNear takes no negative tolerance.
auto near(double value) {
    return testing::DoubleNear(value, 1e-6 * value);
}

/// A population run of one distance, so that a location's index is its direction. Only the north has any
/// exposure: its 4 people have between them 1, 2, 3 and 4 units of the first nuclide's four pathways.
class Model : public testing::Test {
protected:
    Model() {
        run.RUN_TYPE = formats::RunType::population;
        run.DIST = {500};
        run.nuclides = {{.NUC_NAME = "CS-137"}, {.NUC_NAME = "RN-222"}};
        // DRCF goes by organ and RISK1 by cancer site, and then by nuclide. RN-222 gets no factors
        // here, so it counts only through its working level and RNRISK.
        factors.DRCF[0].factors[0] = {1, 1, 1, 1};
        factors.DRCF[1].factors[0] = {10, 10, 10, 10};
        factors.RISK1[0].factors[0] = {1, 1, 1e-6, 1e-8};  // 1E-5 a unit by every pathway, before GSCFAC
        factors.RISK1[1].factors[0] = {2, 2, 2e-6, 2e-8};
        factors.GEN_DRCF[0].factors[0] = {5, 0, 0, 0};
        factors.GEN_RISK.factors[0] = {7, 0, 0, 0};
        factors.RNRISK = 0.001;
        // The 15 other directions keep the one person each that LocationValues starts with.
        values.POP_GRID[0] = 4;
        // The factors above begin with ingestion and inhalation, then air and ground, so the
        // pathways have 1, 2, 3 and 4 units in that order.
        values.store(0, 0,
                     formats::TMP_PATHWAY_REC{
                         .AIR_CONC = 3, .GROUND_CONC = 4, .INGESTION_INTAKE = 1, .INHALATION_INTAKE = 2});
        values.store(1, 0,
                     formats::TMP_RADON_REC{.EQUIL_FRACTION = 0.5, .WORKING_LEVEL = 2, .RADON_CONC = 100});
    }

    Results results() const { return assess({run, settings, factors, values}); }

    LocationTables tables(const std::vector<TableRequest>& requests) {
        settings.table_requests = requests;
        return results().by_location;
    }

    formats::RunInput run;
    Settings settings{.PLOC = 100,
                      .GSCFAC = 0.25,
                      .ORGN = {"GONADS", "LUNGS"},
                      .CANC = {"BONE", "PULMNARY"},
                      .GEN_ORGNS = {"TESTES"},
                      .ORGAN_WEIGHTS = {{0.5, 0.5, 0.5, 0.5}, {0, 0.1, 0, 0}}};
    // Must follow `settings`, from which it is initialised.
    Factors factors = zero_factors(settings, 2);
    LocationValues values{2, 1};
};

TEST_F(Model, TheLastOrganIsTheEffectiveDoseWhileTheWeightsMakeTheTotals) {
    const Doses doses = results().doses;
    // With the ground at 100 x 0.25 the north has 1 + 2 + 3 + 100 = 106 units.
    EXPECT_THAT(doses.effective_dose(), near(10 * 106 / 4.0));
    EXPECT_THAT(doses.by_row[0].figures.collective, near(0.106));
    EXPECT_THAT(doses.by_pathway[INHALATION].figures.individual, near((0.5 + 0.1 * 10) * 2 / 4));
    // 0.5 x 106 is the gonads' share and 0.1 x 10 x 2 = 2 the lungs', which have a weight for
    // inhalation only: 55 / 4 = 13.75. The collective figure below is 55 / 1000.
    EXPECT_THAT(doses.by_pathway.back().figures.individual, near((0.5 * 106 + 2) / 4));
    EXPECT_THAT(doses.by_nuclide.back().figures.collective, near(0.055));
}

TEST_F(Model, TheDistributionAndTheSummaryCountTheSameDeathsWhereverTheIndividualIs) {
    // The two sites together have 1E-5 + 2E-5 a unit. That gives 3E-5 x 7 = 0.00021, and 0.002
    // from radon makes 0.00221.
    const double north = 3e-5 * (1 + 2 + 3 + 4 * 0.25) + 0.001 * 2;
    EXPECT_THAT(results().individual.INDIV_RISK, near(north / 4));
    // Without a given location the percentile chooses. Giving direction 5 changes the individual
    // but must leave the collective figures and the distribution alone.
    for (const std::optional<Location> given : {std::optional<Location>(), std::optional(Location{5, 0})}) {
        settings.given_location = given;
        const Results found = results();
        EXPECT_EQ(found.individual.location.direction, given ? 5 : 0);
        EXPECT_THAT(found.risks.all_exposures.collective, near(north / 70.7565));
        EXPECT_THAT(found.distribution.back().deaths_per_year_here_or_higher, near(north / 70.7565));
        EXPECT_EQ(found.distribution.back().people_here_or_higher, 4 + 15);
    }
}

TEST_F(Model, WhereNobodyLivesNothingIsDividedByZero) {
    values.POP_GRID[1] = 0;
    // The individual figures are divided by the people of the chosen location, here none; they
    // must come out as 0, not as NaN.
    settings.given_location = Location{1, 0};
    const Results found = results();
    EXPECT_EQ(found.individual.INDIV_RISK, 0);
    EXPECT_EQ(found.doses.effective_dose(), 0);
    EXPECT_EQ(found.risks.all_exposures.individual, 0);
    EXPECT_EQ(tables({{"SUM", "SUM"}}).tables.at(0).TBL[1], 0);
}

TEST_F(Model, ThePercentileRoundsHalvesUpAndStaysInTheList) {
    LocationRisks risks{Grid(1), Grid(1)};
    for (int direction = 0; direction < 16; ++direction) {
        risks.per_person[direction] = 16 - direction;  // which is its position once sorted
    }
    // The position is PLOC percent of 16, rounded and then kept within 1 to 16: 90 gives 14.4 and
    // so 14, 9.375 gives 1.5 and so 2, 9.37 gives 1.4992 and so 1. The huge values do not fit an
    // int, so the limits must come before any conversion.
    const std::pair<double, int> cases[] = {{100, 16}, {90, 14},   {9.375, 2}, {9.37, 1},
                                            {0, 1},    {-3e38, 1}, {3e38, 16}};
    for (const auto& [PLOC, position] : cases) {
        settings.PLOC = PLOC;
        EXPECT_EQ(CHLOC({run, settings, factors, values}, risks).INDIV_RISK, position) << PLOC;
    }
}

TEST_F(Model, WithoutCancerSitesOnlyTheRadonRiskIsLeft) {
    EXPECT_THAT(results().risks.genetic_by_pathway.back().figures.collective, near(0.007));
    // With no sites the genetic total goes to 0 as well, though GEN_RISK is unchanged; before, it
    // was 7 x 1 / 1000 = 0.007.
    factors.RISK1.clear();
    const Risks risks = results().risks;
    EXPECT_EQ(risks.by_row.size(), 1);
    EXPECT_THAT(risks.all_exposures.individual, near(0.001 * 2 / 4));
    EXPECT_EQ(risks.genetic_by_pathway.back().figures.collective, 0);
}

TEST_F(Model, ALocationTableShowsWhatItsRequestSelects) {
    using enum Quantity;
    using enum Scope;
    // The numbers are the north's. External pathways give 3 + 100 = 103 units, internal ones 1 + 2
    // = 3, at a risk of 3E-5 each. A working level table of doses shows the level, 2, even for
    // ingestion alone, and its collective form is not divided by 1000. WLSUM adds radon's 0.002 to
    // inhalation's 2 x 2E-5 for PULMNARY, but not for BONE.
    const std::pair<TableRequest, double> cases[] = {
        {{"CS-137", "GONADS", EXTERNAL_PATHWAYS, dose, individual}, 103 / 4.0},
        {{"RN-222", "SUM", ALL_PATHWAYS, dose, individual}, 0},
        {{"SUM", "WT. SUM", ALL_PATHWAYS, dose, collective}, 0.055},
        {{"SUM", "TOTAL", INTERNAL_PATHWAYS, risk, collective}, 9e-5 / 70.7565},
        {{"WORKLEVL", "BODY EQ.", only(INGESTION), dose, individual}, 2 / 4.0},
        {{"WORKLEVL", "SUM", ALL_PATHWAYS, dose, collective}, 2},
        {{"WORKLEVL", "PULMNARY", ALL_PATHWAYS, risk, collective}, 0.002 / 70.7565},
        {{"WORKLEVL", "UNKNOWN", ALL_PATHWAYS, risk, individual}, 0},
        {{"WLSUM", "PULMNARY", only(INHALATION), risk, individual}, (0.002 + 4e-5) / 4},
        {{"WLSUM", "BONE", only(INHALATION), risk, individual}, 2e-5 / 4},
    };
    for (const auto& [request, north] : cases) {
        SCOPED_TRACE(std::string(request.RNLOC.trimmed()) + " " + std::string(request.OGLOC.trimmed()));
        const LocationTables found = tables({request});
        ASSERT_EQ(found.tables.size(), 1);
        EXPECT_THAT(found.tables[0].TBL[0], near(north));
    }
}

TEST_F(Model, AGeneticTableFollowsACollectiveDoseTableThatItCanAnswer) {
    run.GENETIC_EFFECTS = true;
    const auto collective_dose = [&](const char* RNLOC, const char* OGLOC) {
        return tables({{.RNLOC = RNLOC, .OGLOC = OGLOC, .scope = Scope::collective}});
    };
    // The genetic table comes right after the one it follows: 5 x 1 / 1000 = 0.005.
    EXPECT_THAT(collective_dose("SUM", "SUM").tables.at(1).TBL[0], near(0.005));
    // TESTES is a genetic organ only, so no ordinary table stands before the genetic one. LUNGS is
    // the reverse, and its genetic table is noted as skipped.
    EXPECT_EQ(collective_dose("SUM", "TESTES").tables.at(0).quantity, Quantity::genetic_dose);
    EXPECT_EQ(collective_dose("SUM", "LUNGS").skipped.size(), 1);
    EXPECT_EQ(collective_dose("WORKLEVL", "SUM").tables.size(), 1);
    EXPECT_THAT(collective_dose("WORKLEVL", "SUM").skipped, IsEmpty());
    factors.GEN_DRCF.clear();  // no genetic organs, but a genetic risk: the table is asked for, and missed
    EXPECT_EQ(collective_dose("SUM", "SUM").skipped.size(), 1);
    for (auto& risks : factors.GEN_RISK.factors) {
        risks = {};
    }
    // Nothing genetic at all: no genetic table is asked for, and none is missed.
    EXPECT_EQ(collective_dose("SUM", "SUM").tables.size(), 1);
    EXPECT_THAT(collective_dose("SUM", "SUM").skipped, IsEmpty());
}

TEST_F(Model, SomeRequestsGiveNeitherTableNorMessage) {
    const auto expect_nothing = [&](const TableRequest& request) {
        const LocationTables found = tables({request});
        EXPECT_EQ(found.tables.size() + found.skipped.size(), 0) << request.RNLOC.trimmed();
    };
    expect_nothing({"WLSUM", "SUM"});
    // The changes add up: the last request is made in an individual run and without dose factors.
    run.RUN_TYPE = formats::RunType::individual;
    expect_nothing({.RNLOC = "CS-137", .OGLOC = "SUM", .scope = Scope::collective});
    factors.DRCF.clear();
    expect_nothing({"SUM", "SUM"});
}

TEST(RadonAlone, ItsGasIsTakenFromTheWorkingLevelUnlessThereAreNoProgeny) {
    LocationValues values(1, 1);
    // RADON_CONC is left out, so the gas can only come from the level and the fraction, 5 / 0.25 =
    // 20. With a fraction of 0 that quotient does not exist, and the gas must be 0.
    values.store(0, 0, formats::TMP_RADON_REC{.EQUIL_FRACTION = 0.25, .WORKING_LEVEL = 5});
    values.store(0, 1, formats::TMP_RADON_REC{.EQUIL_FRACTION = 0, .WORKING_LEVEL = 5});
    EXPECT_THAT(values.CONC[0][AIR_IMMERSION][0], near(2e-6));
    EXPECT_THAT(values.CONC[0][INHALATION][0], near(2 * 830000.0 * 8760));
    EXPECT_EQ(values.CONC[0][AIR_IMMERSION][1], 0);
    EXPECT_EQ(values.CONC[0][INHALATION][1], 0);
}

TEST(RiskDistribution, CountsWholePeopleDownToTheRangeOfTheLowestRisk) {
    // Two locations get risks of their own and the other 14 keep 2E-4; each counts for one death.
    LocationRisks risks{Grid(1, 2e-4), Grid(1, 1)};
    risks.per_person[0] = 1.5;
    risks.per_person[1] = 0.001;
    const auto range = [](int people, int all_people, double deaths, double all_deaths) {
        return testing::FieldsAre(people, all_people, deaths, all_deaths);
    };
    // People are cut to whole numbers per location, 12.7 to 12, so the 14 locations give 168 and
    // not 177. An empty range between others is kept, and the list ends with the range that holds
    // the lowest risk.
    EXPECT_THAT(
        risk_distribution(risks, Grid(1, 12.7)),
        ElementsAre(range(12, 12, 1, 1), range(0, 12, 0, 1), range(12, 24, 1, 2), range(168, 192, 14, 16)));
}

// The orders come from a separate calculation that follows the algorithm jump by jump, stack and all.
TEST(Sort, LeavesEqualRisksInTheEstablishedOrder) {
    // Each expected list names the original positions in ascending order of risk. Sixteen equal
    // risks do not keep their order, so a stable sort would fail here.
    const std::pair<std::vector<double>, std::vector<int>> cases[] = {
        {{}, {}},
        {{1}, {0}},
        {{5, 4, 3, 2, 1}, {4, 3, 2, 1, 0}},
        {std::vector<double>(16), {0, 10, 9, 11, 12, 14, 13, 8, 7, 2, 1, 3, 4, 6, 5, 15}},
        {{2, 0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 1, 0, 2, 0, 1},
         {12, 5, 4, 9, 14, 1, 11, 10, 6, 15, 2, 13, 3, 8, 7, 0}},
    };
    for (const auto& [risks, expected] : cases) {
        std::vector<LocationRisk> list;
        for (const double risk : risks) {
            list.push_back({risk, static_cast<int>(list.size())});
        }
        VSORTP(list);
        std::vector<int> order;
        for (const LocationRisk& entry : list) {
            order.push_back(entry.location);
        }
        EXPECT_EQ(order, expected);
    }
}

}  // namespace
}  // namespace tabulator
