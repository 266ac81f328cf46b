// The factors that convert an intake or a concentration into a dose or a risk.
#pragma once

#include <vector>

#include "tabulator/model/pathways.h"
#include "tabulator/model/settings.h"

namespace tabulator {

/// A number for each nuclide of the run and each pathway.
using NuclideValues = std::vector<PerPathway<double>>;

/// The factors of one organ or cancer site.
struct FactorRow {
    Name name;
    NuclideValues factors;
};

using FactorSet = std::vector<FactorRow>;

struct Factors {
    FactorSet DRCF;      ///< dose rate, by organ
    FactorSet RISK1;     ///< lifetime fatal cancer risk, by cancer site
    FactorSet GEN_DRCF;  ///< dose rate, by genetic organ
    FactorRow GEN_RISK;  ///< genetic risk
    double RNRISK = 0;   ///< lifetime risk per working level of radon progeny

    /// Whether the run has any genetic effect to show: DEFAULT.DAT names genetic organs, or the database
    /// holds a genetic risk for one of the nuclides. Without either, no report shows a genetic effect, for
    /// zeros would read as a finding.
    bool has_genetic_effects() const;
};

/// The factors of a run, all of them 0.
Factors zero_factors(const Settings& settings, int NNUC);

/// The row WT. SUM: the factors of the effective dose.
FactorRow weighted_dose_row(const Factors& factors, const Settings& settings);

/// The row TOTAL: the factors of the risk from all cancer sites.
FactorRow total_risk_row(const Factors& factors);

}  // namespace tabulator
