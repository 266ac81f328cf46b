/*
 * Builds the dose and risk summaries of the individual and the population. An Exposure first
 * reduces the location grids to one pair of figures per nuclide and pathway, with constants and
 * units already applied. Its three groupings then multiply those pairs by the factors of a row and
 * add them up, so they differ only in what they sum over. Doses and genetic risks share one kind
 * of Exposure, while cancer risks need another with risk constants and a yearly collective unit.
 */
#include "tabulator/model/summaries.h"

#include <string_view>

namespace tabulator {
namespace {

struct PathwayRow {
    std::string_view name;
    PathwaySet pathways;
};

// The rows overlap: ingestion counts under INGESTION, INTERNAL and TOTAL. A table made from them
// must therefore not go through with_total, which would count every pathway three times.
constexpr std::array<PathwayRow, 7> PATHWAY_ROWS = {{{"INGESTION", only(INGESTION)},
                                                     {"INHALATION", only(INHALATION)},
                                                     {"AIR IMMERSION", only(AIR_IMMERSION)},
                                                     {"GROUND SURFACE", only(GROUND_SURFACE)},
                                                     {"INTERNAL", INTERNAL_PATHWAYS},
                                                     {"EXTERNAL", EXTERNAL_PATHWAYS},
                                                     {"TOTAL", ALL_PATHWAYS}}};

void add(Figures& sum, double factor, const Figures& figures) {
    sum.individual += factor * figures.individual;
    sum.collective += factor * figures.collective;
}

// Works on its own copy of the table. An empty table still gains a TOTAL line of zeros, so the
// result has a last line in any case.
SummaryTable with_total(SummaryTable table) {
    Figures total;
    for (const SummaryLine& line : table) {
        add(total, 1, line.figures);
    }
    table.push_back({"TOTAL", total});
    return table;
}

/// The location values of the individual and of the whole grid, in the units that give a result when
/// multiplied by a factor.
class Exposure {
public:
    /// `collective_unit` takes a sum over people to the unit in which the population's results are shown.
    Exposure(const Assessment& assessment, const Individual& individual, const PerPathway<double>& constants,
             double collective_unit)
        : nuclides_(assessment.run.nuclides), amounts_(nuclides_.size()) {
        for (std::size_t n = 0; n < amounts_.size(); ++n) {
            for (const Pathway q : PATHWAYS) {
                const Grid& CONC = assessment.values.CONC[n][q];
                // With a dose constant of 1, a value of 5000 at the individual's location and an
                // INDIV_POP_FACTOR of 0.02 give 100 for the individual, while a grid total of
                // 2,000,000 times 0.001 gives 2000 for the population.
                amounts_[n][q] = {constants[q] * CONC[individual.location] * individual.INDIV_POP_FACTOR,
                                  constants[q] * CONC.total() * collective_unit};
            }
        }
    }

    // Adds no total, because this serves organs as well as cancer sites: the last organ already
    // stands for the whole, and sum_risks appends the total for the sites itself.
    SummaryTable by_row(const FactorSet& rows) const {
        SummaryTable table;
        for (const FactorRow& row : rows) {
            table.push_back({std::string(row.name.trimmed()), of_all_nuclides(row, ALL_PATHWAYS)});
        }
        return table;
    }

    SummaryTable by_pathway(const FactorRow& row) const {
        SummaryTable table;
        for (const auto& [name, pathways] : PATHWAY_ROWS) {
            table.push_back({std::string(name), of_all_nuclides(row, pathways)});
        }
        return table;
    }

    // The index n runs through the nuclides, the amounts and the factors of the row alike, so all
    // three must keep the same nuclide order.
    SummaryTable by_nuclide(const FactorRow& row) const {
        SummaryTable table;
        for (std::size_t n = 0; n < nuclides_.size(); ++n) {
            table.push_back({std::string(nuclides_[n].NUC_NAME.trimmed()), of_nuclide(n, row, ALL_PATHWAYS)});
        }
        return with_total(table);
    }

private:
    Figures of_nuclide(std::size_t n, const FactorRow& row, PathwaySet pathways) const {
        Figures sum;
        for (const Pathway q : PATHWAYS) {
            if (pathways[q]) {
                add(sum, row.factors[n][q], amounts_[n][q]);
            }
        }
        return sum;
    }

    Figures of_all_nuclides(const FactorRow& row, PathwaySet pathways) const {
        Figures sum;
        for (std::size_t n = 0; n < nuclides_.size(); ++n) {
            add(sum, 1, of_nuclide(n, row, pathways));
        }
        return sum;
    }

    // A reference, so the assessment must outlive the Exposure. It also has to stay declared
    // before amounts_, whose size is taken from it during construction.
    const std::vector<formats::Nuclide>& nuclides_;
    std::vector<PerPathway<Figures>> amounts_;
};

Exposure dose_exposure(const Assessment& assessment, const Individual& individual) {
    return {assessment, individual, DOSE_PATH_CONST(assessment.settings.GSCFAC), REM_PER_MREM};
}

SummaryTable genetic_risks(const Assessment& assessment, const Individual& individual) {
    // They go with the cancer risks: a run without cancer sites assesses no risk of either kind.
    const Factors& factors = assessment.factors;
    // Without cancer sites a row of zero factors is used, so the table still has its seven pathway
    // lines, all showing 0.
    return dose_exposure(assessment, individual)
        .by_pathway(factors.RISK1.empty() ? FactorRow{.factors = NuclideValues(assessment.run.NNUC())}
                                          : factors.GEN_RISK);
}

}  // namespace

Doses sum_doses(const Assessment& assessment, const Individual& individual) {
    const auto& [run, settings, factors, values] = assessment;
    const Exposure exposure = dose_exposure(assessment, individual);
    const FactorRow effective = weighted_dose_row(factors, settings);
    return {{exposure.by_row(factors.DRCF), exposure.by_pathway(effective), exposure.by_nuclide(effective)},
            {individual.INDIV_WL, values.WL.total()}};
}

Risks sum_risks(const Assessment& assessment, const Individual& individual) {
    const auto& [run, settings, factors, values] = assessment;
    const Exposure exposure(assessment, individual, RISK_PATH_CONST(settings.GSCFAC), 1 / LIFETIME);
    const FactorRow all_sites = total_risk_row(factors);

    Risks risks;
    risks.by_row = with_total(exposure.by_row(factors.RISK1));
    risks.by_pathway = exposure.by_pathway(all_sites);
    risks.by_nuclide = exposure.by_nuclide(all_sites);
    // INDIV_WL is used as it stands, without INDIV_POP_FACTOR. The population's sum is spread over
    // the lifetime: a total of 141.513 becomes 2 before RNRISK is applied.
    add(risks.radon_progeny, factors.RNRISK, {individual.INDIV_WL, values.WL.total() / LIFETIME});
    // Reads the TOTAL line, so by_row must have been through with_total by now. It is a copy, and
    // adding the radon progeny to it leaves the table unchanged.
    risks.all_exposures = risks.by_row.back().figures;
    add(risks.all_exposures, 1, risks.radon_progeny);
    risks.genetic_by_pathway = genetic_risks(assessment, individual);
    return risks;
}

}  // namespace tabulator
