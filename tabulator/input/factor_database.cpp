#include "tabulator/input/factor_database.h"

#include <vector>

#include "formats/file_names.h"
#include "formats/intermediate_file.h"
#include "records/direct_access.h"

namespace tabulator {
namespace {

using namespace records::literals;
using formats::Nuclide;
using records::DirectReader;
using records::format_records;

constexpr int VALDRIX1_UNIT = 24;
constexpr int VALDRIX2_UNIT = 25;

/// The database holds the genetic risk factors in units of this.
constexpr double GENETIC_RISK_UNIT = 1.0E-9;

/// Goes through the blocks that follow one another in a file.
class BlockReader {
public:
    BlockReader(DirectReader& file, int first_record) : file_(&file), record_(first_record) {}

    /// A block of one value for each of `rows`, and `extra` more.
    std::vector<float> read(std::size_t rows, std::size_t extra = 0) {
        std::vector<float> block(rows + extra);
        file_->read(record_, "(8E10.3)"_layout, block);
        record_ += rows <= FACTORS_PER_RECORD ? 1 : 2;
        return block;
    }

private:
    DirectReader* file_;
    int record_;
};

/// Gives the record that follows the nuclide's name.
int find_blocks(DirectReader& VALDRIX1, const Nuclide& nuclide) {
    Name name;
    VALDRIX1.read(nuclide.factors.VALDRIX1, "(A8)"_layout, name);
    if (name != nuclide.NUC_NAME) {
        throw Mismatch(format_records(
            "(' NUC = ',A8,' FROM THE VALDRIX1.DAT FILE DOES NOT'/' MATCH THE CURRENT NUCLIDE =',A8)"_layout,
            name, nuclide.NUC_NAME));
    }
    return nuclide.factors.VALDRIX1 + 1;
}

struct INH_SET_HEADER {
    Name name;
    char clearance_class = ' ';
    float particle_size = 0;  // micrometres
    float gi_fraction = 0;
};

/// The header of the nuclide's inhalation set `number` (from 1), which lies `skipped` records after the
/// first.
INH_SET_HEADER read_set_header(DirectReader& VALDRIX2, const Nuclide& nuclide, int number, int skipped) {
    const formats::FactorPointers& pointers = nuclide.factors;
    INH_SET_HEADER set;
    VALDRIX2.read(pointers.VALDRIX2 + skipped, "(A8,2X,A1,9X,2E10.3)"_layout, set.name, set.clearance_class,
                  set.particle_size, set.gi_fraction);
    if (set.name != nuclide.NUC_NAME) {
        throw Mismatch(
            format_records("(' NUC = ',A8,' FROM THE VALDRIX2.DAT FILE DOES'/"
                           "' NOT MATCH THE CURRENT NUCLIDE = ',A8/"
                           "' VALDRIX2 = ',I5,'   SKIP = ',I5)"_layout,
                           set.name, nuclide.NUC_NAME, pointers.VALDRIX2, skipped));
    }
    if (number > pointers.NR_INH_FCTRS) {
        throw Mismatch(
            format_records("(' TRYING TO READ PAST THE LAST VALDRIX2.DAT RECORD FOR NUCLIDE ',A8/"
                           "' NUC = ',A8,'  M = ',I3,'  NR_INH_FCTRS = ',I3)"_layout,
                           set.name, nuclide.NUC_NAME, number, pointers.NR_INH_FCTRS));
    }
    return set;
}

/// Gives the record that follows the header of the set for the nuclide's class and size.
int find_inhalation_blocks(DirectReader& VALDRIX2, const Nuclide& nuclide, ErrorFile& messages) {
    for (int number = 1;; ++number) {
        const int skipped = (number - 1) * nuclide.factors.NUM_RECORDS;
        const INH_SET_HEADER set = read_set_header(VALDRIX2, nuclide, number, skipped);
        if (set.clearance_class != nuclide.CLEARANCE_CLASS || set.particle_size != nuclide.PARTICLE_SIZE) {
            continue;
        }
        if (set.gi_fraction != nuclide.GI_INH) {
            messages.write(
                "(' NUC = ',A8,' NUCLIDE = ',A8/'  GI_INH_VAL2 = ',1P,E10.3,"
                "'  GI_INH(K) (FROM INPUT.DAT) = ',E10.3,' DON''T MATCH')"_layout,
                set.name, nuclide.NUC_NAME, set.gi_fraction, nuclide.GI_INH);
        }
        return nuclide.factors.VALDRIX2 + skipped + 1;
    }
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
    DirectReader VALDRIX1(VALDRIX1_UNIT, formats::VALDRIX1_FILE);
    DirectReader VALDRIX2(VALDRIX2_UNIT, formats::VALDRIX2_FILE);
    Factors factors = zero_factors(settings, run.NNUC());
    for (int n = 0; n < run.NNUC(); ++n) {
        const Nuclide& nuclide = run.nuclides[n];
        read_blocks({VALDRIX1, find_blocks(VALDRIX1, nuclide)}, n, pathways_in_valdrix1(nuclide),
                    nuclide.NUC_NAME == formats::RADON, factors);
        if (nuclide.factors.NR_INH_FCTRS != 0) {
            read_blocks({VALDRIX2, find_inhalation_blocks(VALDRIX2, nuclide, messages)}, n, {INHALATION},
                        /*has_radon_records=*/false, factors);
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
