// The lifetime fatal cancer risk at each location, and the two things drawn from it: the maximally
// exposed individual, and how the risk is spread over the population.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tabulator/model/assessment.h"

namespace tabulator {

struct LocationRisks {
    Grid per_person;
    Grid DEATHS_PER_YEAR;  ///< among all who live there
};

LocationRisks location_risks(const Assessment& assessment);

struct Individual {
    Location location;
    int INDIV_DIST = 0;           ///< m
    double INDIV_POP_FACTOR = 1;  ///< turns a value of all the people at the location into one person's
    double INDIV_RISK = 0;        ///< lifetime fatal cancer risk
    double INDIV_RADON_CONC = 0;  ///< pCi/L
    double INDIV_WL = 0;          ///< working level
};

/// The individual at the given location, or else at the percentile PLOC of the risks. Locations where
/// nobody lives count in the percentile.
Individual CHLOC(const Assessment& assessment, const LocationRisks& risks);

/// The least lifetime risk of each range of the distribution. One more range holds all lower risks.
inline constexpr std::array RISK_RANGE_BOUNDS = {1.0E-1, 1.0E-2, 1.0E-3, 1.0E-4, 1.0E-5, 1.0E-6};

struct RiskRange {
    std::int64_t people = 0;
    std::int64_t people_here_or_higher = 0;
    double deaths_per_year = 0;
    double deaths_per_year_here_or_higher = 0;
};

/// From the highest range down to the one that holds the lowest risk.
std::vector<RiskRange> risk_distribution(const LocationRisks& risks, const Grid& POP_GRID);

}  // namespace tabulator
