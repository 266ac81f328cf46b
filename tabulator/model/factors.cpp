/*
 * Makes the zeroed tables that READ_VALDRIX fills, and folds filled tables into single rows.
 * Organs or cancer sites are summed while nuclides and pathways stay apart, so a sum has the same
 * shape as the rows it came from and can be used like one of them.
 */
#include "tabulator/model/factors.h"

#include <algorithm>

namespace tabulator {
namespace {

FactorSet zero_rows(const std::vector<Name>& names, int NNUC) {
    FactorSet rows;
    for (const Name& name : names) {
        rows.push_back({name, NuclideValues(NNUC)});
    }
    return rows;
}

/// A row of zeros for the run's nuclides. GEN_RISK is the one row that every run has.
FactorRow zero_row(const Name& name, const Factors& factors) {
    return {name, NuclideValues(factors.GEN_RISK.factors.size())};
}

// The sum's own size sets the loop, so the row must cover at least as many nuclides. A factor of 2
// with a weight of 0.12 adds 0.24.
void add_row(FactorRow& sum, const FactorRow& row, const PerPathway<double>& weights) {
    for (std::size_t n = 0; n < sum.factors.size(); ++n) {
        for (const Pathway q : PATHWAYS) {
            sum.factors[n][q] += row.factors[n][q] * weights[q];
        }
    }
}

}  // namespace

Factors zero_factors(const Settings& settings, int NNUC) {
    return {.DRCF = zero_rows(settings.ORGN, NNUC),
            .RISK1 = zero_rows(settings.CANC, NNUC),
            .GEN_DRCF = zero_rows(settings.GEN_ORGNS, NNUC),
            .GEN_RISK = {settings.genetic_risk_name, NuclideValues(NNUC)}};
}

bool Factors::has_genetic_effects() const {
    const auto any_risk = [](const PerPathway<double>& risks) {
        return std::ranges::any_of(risks, [](double risk) { return risk != 0; });
    };
    // A named genetic organ is enough by itself, even if its factors are all 0.
    return !GEN_DRCF.empty() || std::ranges::any_of(GEN_RISK.factors, any_risk);
}

FactorRow weighted_dose_row(const Factors& factors, const Settings& settings) {
    FactorRow sum = zero_row("WT. SUM", factors);
    for (std::size_t organ = 0; organ < factors.DRCF.size(); ++organ) {
        // Weights are found by position: DRCF and ORGAN_WEIGHTS both follow the order of
        // settings.ORGN.
        add_row(sum, factors.DRCF[organ], settings.ORGAN_WEIGHTS[organ]);
    }
    return sum;
}

FactorRow total_risk_row(const Factors& factors) {
    FactorRow sum = zero_row("TOTAL", factors);
    for (const FactorRow& site : factors.RISK1) {
        add_row(sum, site, {1, 1, 1, 1});
    }
    return sum;
}

}  // namespace tabulator
