/*
 * Works out the risk at each location, then derives from it the individual to report and the
 * spread of risk over the population. location_risks has to run first, since the other two steps
 * take its result. Sums over a location's people and values for one person are kept apart, and the
 * number of people there converts between them.
 */
#include "tabulator/model/location_risks.h"

#include <algorithm>

#include "tabulator/model/sort.h"
#include "tabulator/model/whole_numbers.h"

namespace tabulator {
namespace {

/// Where nobody lives the weighted values are 0 as they stand.
double per_person_factor(double people) {
    // The 1 avoids a division by zero.
    return people != 0 ? 1 / people : 1;
}

Grid CALC_DEATHS_PER_YEAR(const Grid& LOC_RISK) {
    Grid deaths(LOC_RISK.NDIST());
    deaths.add(1 / LIFETIME, LOC_RISK);
    return deaths;
}

Location location_at_percentile(const Grid& risks, double PLOC) {
    const int NLOC = risks.NLOC();
    std::vector<LocationRisk> sorted(NLOC);
    for (int index = 0; index < NLOC; ++index) {
        sorted[index] = {risks[index], index};
    }
    VSORTP(sorted);
    // With 160 locations and a PLOC of 95 the index is 152, which is sorted[151]. The clamp keeps
    // a PLOC of 0 on the first entry instead of one before it.
    const auto PCT_INDEX = std::clamp<std::int64_t>(truncated(std::round(NLOC * PLOC / 100)), 1, NLOC);
    return risks.location(sorted[PCT_INDEX - 1].location);
}

// Counts the bounds above the risk, so range 0 holds the highest risks. A risk equal to a bound is
// not below it and falls in the higher range.
std::size_t range_of(double risk) {
    return std::ranges::count_if(RISK_RANGE_BOUNDS, [risk](double bound) { return risk < bound; });
}

}  // namespace

LocationRisks location_risks(const Assessment& assessment) {
    const auto& [run, settings, factors, values] = assessment;
    Grid LOC_RISK =
        sum_by_location(values, total_risk_row(factors).factors, RISK_PATH_CONST(settings.GSCFAC));
    // Radon progeny have one factor per working level, not one by nuclide and pathway, so their
    // risk is added separately.
    LOC_RISK.add(factors.RNRISK, values.WL);

    LocationRisks risks{LOC_RISK, CALC_DEATHS_PER_YEAR(LOC_RISK)};
    // The yearly deaths were taken from the undivided risks and stay totals for the location. Only
    // per_person is divided: 0.02 over 400 people gives 5E-5.
    for (int index = 0; index < LOC_RISK.NLOC(); ++index) {
        if (values.POP_GRID[index] != 0) {
            risks.per_person[index] /= values.POP_GRID[index];
        }
    }
    return risks;
}

Individual CHLOC(const Assessment& assessment, const LocationRisks& risks) {
    const auto& [run, settings, factors, values] = assessment;
    const Location location = settings.given_location
                                  ? *settings.given_location
                                  : location_at_percentile(risks.per_person, settings.PLOC);
    const double INDIV_POP_FACTOR = per_person_factor(values.POP_GRID[location]);
    return {.location = location,
            .INDIV_DIST = run.DIST[location.ring],
            .INDIV_POP_FACTOR = INDIV_POP_FACTOR,
            .INDIV_RISK = risks.per_person[location],
            .INDIV_RADON_CONC = values.RADON_CONC[location],
            .INDIV_WL = values.WL[location] * INDIV_POP_FACTOR};
}

std::vector<RiskRange> risk_distribution(const LocationRisks& risks, const Grid& POP_GRID) {
    std::vector<RiskRange> ranges;
    for (int index = 0; index < POP_GRID.NLOC(); ++index) {
        const std::size_t range = range_of(risks.per_person[index]);
        // The list only grows, up to the lowest range that a location falls in; ranges skipped on
        // the way stay at zero.
        ranges.resize(std::max(ranges.size(), range + 1));
        ranges[range].people += truncated(POP_GRID[index]);
        ranges[range].deaths_per_year += risks.DEATHS_PER_YEAR[index];
    }
    // Running totals start from the highest risks: 5, 20 and 100 people give 5, 25 and 125.
    std::int64_t people = 0;
    double deaths_per_year = 0;
    for (RiskRange& range : ranges) {
        range.people_here_or_higher = people += range.people;
        range.deaths_per_year_here_or_higher = deaths_per_year += range.deaths_per_year;
    }
    return ranges;
}

}  // namespace tabulator
