/*
 * Builds the run's factor tables from the nuclide factor database, one nuclide at a time. The
 * tables start as zeros, and each nuclide's records are checked before its factors are read and
 * copied in, pathway by pathway. A pathway for which a nuclide has no factors therefore keeps its
 * zeros. Findings that need not stop the run become warnings in the messages.
 */
#include "tabulator/input/factor_database.h"

#include <vector>

#include "formats/factor_database.h"
#include "formats/intermediate_file.h"

namespace tabulator {
namespace {

using namespace records::literals;
using formats::FactorDatabase;
using formats::Nuclide;

/// The database holds the genetic risk factors in units of this.
constexpr double GENETIC_RISK_UNIT = 1.0E-9;

/// Puts the factors of pathway `q` of nuclide `n` into the tables.
void store(const formats::PathwayFactors& read, int n, Pathway q, Factors& factors) {
    // Rows and values are paired by position alone. This holds because READ_VALDRIX takes the
    // block counts and the rows from the same lists in the settings.
    const auto into = [&](FactorSet& rows, const std::vector<float>& values) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row].factors[n][q] = values[row];
        }
    };
    into(factors.DRCF, read.DRCF);
    into(factors.RISK1, read.RISK1);
    into(factors.GEN_DRCF, read.GEN_DRCF);
    // A stored 250 becomes 2.5E-7 here.
    factors.GEN_RISK.factors[n][q] = read.GEN_RISK * GENETIC_RISK_UNIT;
}

// The order must be that of the sets in read.VALDRIX1, for READ_VALDRIX pairs the two by index.
// With no ingestion record, air immersion moves from index 1 to index 0.
std::vector<Pathway> pathways_in_valdrix1(const Nuclide& nuclide) {
    if (nuclide.factors.ING_RECORD == 0) {
        return {AIR_IMMERSION, GROUND_SURFACE};
    }
    return {INGESTION, AIR_IMMERSION, GROUND_SURFACE};
}

void warn_of_another_gut_uptake(const formats::INH_SET_HEADER& set, const Nuclide& nuclide,
                                ErrorFile& messages) {
    // The comparison is exact, and a difference only warns: the inhalation factors are stored all
    // the same.
    if (set.gi_fraction != nuclide.GI_INH) {
        messages.write(
            "(' NUC = ',A8,' NUCLIDE = ',A8/'  GI_INH_VAL2 = ',1P,E10.3,"
            "'  GI_INH(K) (FROM INPUT.DAT) = ',E10.3,' DON''T MATCH')"_layout,
            set.name, nuclide.NUC_NAME, set.gi_fraction, nuclide.GI_INH);
    }
}

}  // namespace

Factors READ_VALDRIX(const formats::RunInput& run, const Settings& settings, ErrorFile& messages) {
    const formats::BlockCounts counts{settings.ORGN, settings.CANC, settings.GEN_ORGNS};
    FactorDatabase database;
    Factors factors = zero_factors(settings, run.NNUC());
    for (int n = 0; n < run.NNUC(); ++n) {
        const Nuclide& nuclide = run.nuclides[n];
        database.check(run, n, counts);
        const formats::NuclideFactors read = database.read_factors(nuclide, counts);
        const std::vector<Pathway> pathways = pathways_in_valdrix1(nuclide);
        for (std::size_t i = 0; i < pathways.size(); ++i) {
            store(read.VALDRIX1[i], n, pathways[i], factors);
        }
        if (read.inhalation) {
            warn_of_another_gut_uptake(read.inhalation_set, nuclide, messages);
            store(*read.inhalation, n, INHALATION, factors);
        }
        if (nuclide.NUC_NAME == formats::RADON) {
            factors.RNRISK = read.RNRISK;
        }
    }
    // This has to follow the loop, since a single nuclide with a genetic risk is enough to make
    // the warning wrong.
    if (run.GENETIC_EFFECTS && !factors.has_genetic_effects()) {
        messages.write(
            "(/'No genetic effects are shown, although the dataset asks for them: the'/"
            "'GENTIC group of DEFAULT.DAT names no genetic organs (NR_GENETICS = 0),'/"
            "'and the factor database holds no genetic risk for these nuclides.')"_layout);
    }
    return factors;
}

}  // namespace tabulator
