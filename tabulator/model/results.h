// Everything that the tabulator works out, and the order in which it does so.
#pragma once

#include <vector>

#include "tabulator/model/location_risks.h"
#include "tabulator/model/location_tables.h"
#include "tabulator/model/summaries.h"

namespace tabulator {

struct Results {
    Individual individual;
    std::vector<RiskRange> distribution;
    Doses doses;
    Risks risks;
    LocationTables by_location;
};

inline Results assess(const Assessment& assessment) {
    const LocationRisks risks = location_risks(assessment);
    const Individual individual = CHLOC(assessment, risks);
    return {.individual = individual,
            .distribution = risk_distribution(risks, assessment.values.POP_GRID),
            .doses = sum_doses(assessment, individual),
            .risks = sum_risks(assessment, individual),
            .by_location = location_tables(assessment)};
}

}  // namespace tabulator
