#include "tabulator/input/factor_database.h"

#include <vector>

#include "formats/factor_database.h"
#include "formats/intermediate_file.h"

namespace tabulator {
namespace {

using namespace records::literals;
using formats::FactorDatabase;
using formats::FactorFile;
using formats::Nuclide;

/// The database holds the genetic risk factors in units of this.
constexpr double GENETIC_RISK_UNIT = 1.0E-9;

/// Goes through the blocks that follow one another in a file.
class BlockReader {
public:
    BlockReader(FactorDatabase& database, FactorFile file, int first_record)
        : database_(&database), file_(file), record_(first_record) {}

    /// A block of one value for each of `rows`, and `extra` more.
    std::vector<float> read(std::size_t rows, std::size_t extra = 0) {
        std::vector<float> block = database_->read_block(file_, record_, rows, extra);
        record_ += formats::records_per_block(rows);
        return block;
    }

private:
    FactorDatabase* database_;
    FactorFile file_;
    int record_;
};

/// Gives the record that follows the header of the set for the nuclide's class and size.
int find_inhalation_blocks(FactorDatabase& database, const Nuclide& nuclide, ErrorFile& messages) {
    const formats::InhalationSet set = database.find_inhalation_set(nuclide);
    if (set.header.gi_fraction != nuclide.GI_INH) {
        messages.write(
            "(' NUC = ',A8,' NUCLIDE = ',A8/'  GI_INH_VAL2 = ',1P,E10.3,"
            "'  GI_INH(K) (FROM INPUT.DAT) = ',E10.3,' DON''T MATCH')"_layout,
            set.header.name, nuclide.NUC_NAME, set.header.gi_fraction, nuclide.GI_INH);
    }
    return set.first_block;
}

/// Reads the blocks that one file has of nuclide `n` into `factors`.
void read_blocks(BlockReader blocks, int n, const std::vector<Pathway>& pathways, bool has_radon_records,
                 Factors& factors) {
    const auto read_into = [&](FactorSet& rows, Pathway q, std::size_t extra = 0) {
        std::vector<float> block = blocks.read(rows.size(), extra);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row].factors[n][q] = block[row];
        }
        return block;
    };
    for (const Pathway q : pathways) {
        read_into(factors.DRCF, q);
    }
    for (const Pathway q : pathways) {
        read_into(factors.RISK1, q);
        // Two further kinds of risk. No result depends on them, but damage there is damage to the file.
        blocks.read(factors.RISK1.size());
        blocks.read(factors.RISK1.size(), 1);
    }
    if (has_radon_records) {
        factors.RNRISK = blocks.read(1).front();
        // Likewise unused.
        blocks.read(1);
        blocks.read(2);
    }
    for (const Pathway q : pathways) {
        factors.GEN_RISK.factors[n][q] = read_into(factors.GEN_DRCF, q, 1).back() * GENETIC_RISK_UNIT;
    }
}

std::vector<Pathway> pathways_in_valdrix1(const Nuclide& nuclide) {
    if (nuclide.factors.ING_RECORD == 0) {
        return {AIR_IMMERSION, GROUND_SURFACE};
    }
    return {INGESTION, AIR_IMMERSION, GROUND_SURFACE};
}

}  // namespace

Factors READ_VALDRIX(const formats::RunInput& run, const Settings& settings, ErrorFile& messages) {
    FactorDatabase database;
    Factors factors = zero_factors(settings, run.NNUC());
    for (int n = 0; n < run.NNUC(); ++n) {
        const Nuclide& nuclide = run.nuclides[n];
        database.check(nuclide);
        read_blocks({database, FactorFile::VALDRIX1, database.find_blocks(nuclide)}, n,
                    pathways_in_valdrix1(nuclide), nuclide.NUC_NAME == formats::RADON, factors);
        if (nuclide.factors.NR_INH_FCTRS != 0) {
            read_blocks({database, FactorFile::VALDRIX2, find_inhalation_blocks(database, nuclide, messages)},
                        n, {INHALATION}, /*has_radon_records=*/false, factors);
        }
    }
    if (run.GENETIC_EFFECTS && !factors.has_genetic_effects()) {
        messages.write(
            "(/'No genetic effects are shown, although the dataset asks for them: the'/"
            "'GENTIC group of DEFAULT.DAT names no genetic organs (NR_GENETICS = 0),'/"
            "'and the factor database holds no genetic risk for these nuclides.')"_layout);
    }
    return factors;
}

}  // namespace tabulator
