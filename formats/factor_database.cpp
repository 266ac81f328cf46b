#include "formats/factor_database.h"

#include <string>

#include "formats/bad_input.h"
#include "formats/intermediate_file.h"
#include "formats/mismatch.h"
#include "formats/run_input_rules.h"
#include "records/writer.h"

namespace formats {
namespace {

using namespace records::literals;
using records::format_records;

constexpr auto PER_RECORD = static_cast<std::size_t>(FACTORS_PER_RECORD);

/// The width of a factor in a record.
constexpr std::size_t FACTOR_WIDTH = 10;

/// A set has a header, a dose block, three risk blocks and a genetic block, each of one record at least.
constexpr int LEAST_SET_RECORDS = 6;

records::DirectReader open_factor_file(int unit, std::string_view name) {
    records::DirectReader file(unit, name);
    if (file.record_length() < LEAST_FACTOR_RECORD_LENGTH) {
        throw records::Failure(records::FailureKind::open, {.unit = unit, .file = std::string(name)},
                               "its records are " + std::to_string(file.record_length()) +
                                   " characters long, but its factors take " +
                                   std::to_string(LEAST_FACTOR_RECORD_LENGTH));
    }
    return file;
}

/// Throws BadInput, at its place in INPUT.DAT, for a factor pointer of nuclide `nuclide` that breaks its
/// rule.
[[noreturn]] void refuse_pointer(const RunInput& run, int nuclide, std::string_view item, int value,
                                 std::string_view rule) {
    throw BadInput(factor_pointer_place(item, nuclide, run).text(),
                   std::string(item) + " of " + std::string(run.nuclides.at(nuclide).NUC_NAME.trimmed()),
                   value, rule);
}

/// Throws BadInput for a pointer of the nuclide's that is not one of the `count` records of `file`.
void require_record(const RunInput& run, int nuclide, std::string_view item, int record, int count,
                    std::string_view file) {
    if (record < 1 || record > count) {
        refuse_pointer(run, nuclide, item, record,
                       "be one of the " + std::to_string(count) + " records of " + std::string(file));
    }
}

/// Goes through the blocks that follow one another in a file.
class BlockReader {
public:
    BlockReader(FactorDatabase& database, FactorFile file, int first_record)
        : database_(&database), file_(file), record_(first_record) {}

    /// A block of one value for each of `rows`, and `extra` more.
    std::vector<float> read(std::size_t rows, std::size_t extra = 0) {
        std::vector<float> block = database_->read_block(file_, record_, rows, extra);
        record_ += records_per_block(rows);
        return block;
    }

private:
    FactorDatabase* database_;
    FactorFile file_;
    int record_;
};

// What follows a name record or a set header, for each of its pathways: the dose blocks of all, then their
// risk blocks, for RN-222 its radon records, and then their genetic blocks.

void read_dose_and_risk_blocks(BlockReader& blocks, std::vector<PathwayFactors>& pathways,
                               const BlockCounts& counts) {
    for (PathwayFactors& pathway : pathways) {
        pathway.DRCF = blocks.read(counts.NR_ORGNS);
    }
    for (PathwayFactors& pathway : pathways) {
        pathway.RISK1 = blocks.read(counts.NR_CANCERS);
        // Two further kinds of risk. No result depends on them, but damage there is damage to the file.
        blocks.read(counts.NR_CANCERS);
        blocks.read(counts.NR_CANCERS, 1);
    }
}

/// Gives RNRISK.
float read_radon_records(BlockReader& blocks) {
    const float RNRISK = blocks.read(1).front();
    // Likewise unused.
    blocks.read(1);
    blocks.read(2);
    return RNRISK;
}

void read_genetic_blocks(BlockReader& blocks, std::vector<PathwayFactors>& pathways,
                         const BlockCounts& counts) {
    for (PathwayFactors& pathway : pathways) {
        pathway.GEN_DRCF = blocks.read(counts.NR_GENETICS, 1);
        pathway.GEN_RISK = pathway.GEN_DRCF.back();
        pathway.GEN_DRCF.pop_back();
    }
}

}  // namespace

int records_per_block(std::size_t rows) {
    return rows <= PER_RECORD ? 1 : 2;
}

FactorDatabase::FactorDatabase()
    : VALDRIX1_(open_factor_file(VALDRIX1_UNIT, VALDRIX1_FILE)),
      VALDRIX2_(open_factor_file(VALDRIX2_UNIT, VALDRIX2_FILE)) {}

void FactorDatabase::check(const RunInput& run, int n) {
    const Nuclide& nuclide = run.nuclides.at(n);
    const FactorPointers& pointers = nuclide.factors;
    require_record(run, n, "VALDRIX1", pointers.VALDRIX1, VALDRIX1_.record_count(), VALDRIX1_FILE);
    if (pointers.ING_RECORD != 0 && pointers.ING_RECORD != 1) {
        refuse_pointer(run, n, "ING_RECORD", pointers.ING_RECORD,
                       "be 1 if the nuclide has ingestion factors, else 0");
    }
    find_blocks(nuclide);
    if (pointers.NR_INH_FCTRS < 0) {
        refuse_pointer(run, n, "NR_INH_FCTRS", pointers.NR_INH_FCTRS, "not be negative");
    }
    if (pointers.NR_INH_FCTRS == 0) {
        return;
    }
    require_record(run, n, "VALDRIX2", pointers.VALDRIX2, VALDRIX2_.record_count(), VALDRIX2_FILE);
    if (pointers.NUM_RECORDS < LEAST_SET_RECORDS) {
        refuse_pointer(
            run, n, "NUM_RECORDS", pointers.NUM_RECORDS,
            "be at least " + std::to_string(LEAST_SET_RECORDS) + ": a set has a header and five blocks");
    }
    if (pointers.VALDRIX2 + pointers.NR_INH_FCTRS * pointers.NUM_RECORDS - 1 > VALDRIX2_.record_count()) {
        refuse_pointer(run, n, "NR_INH_FCTRS", pointers.NR_INH_FCTRS,
                       "leave its last set within the " + std::to_string(VALDRIX2_.record_count()) +
                           " records of " + std::string(VALDRIX2_FILE));
    }
    // A set that is not used is still one of the nuclide's: one of another nuclide's shows that the
    // pointers are not those of the database.
    for (int number = 1; number <= pointers.NR_INH_FCTRS; ++number) {
        read_set_header(nuclide, number);
    }
    find_inhalation_set(nuclide);
}

int FactorDatabase::find_blocks(const Nuclide& nuclide) {
    NuclideName name;
    VALDRIX1_.read(nuclide.factors.VALDRIX1, "(A8)"_layout, name);
    if (name != nuclide.NUC_NAME) {
        throw Mismatch(format_records(
            "(' NUC = ',A8,' FROM THE VALDRIX1.DAT FILE DOES NOT'/' MATCH THE CURRENT NUCLIDE =',A8)"_layout,
            name, nuclide.NUC_NAME));
    }
    return nuclide.factors.VALDRIX1 + 1;
}

/// The header of the nuclide's inhalation set `number` (from 1).
INH_SET_HEADER FactorDatabase::read_set_header(const Nuclide& nuclide, int number) {
    const FactorPointers& pointers = nuclide.factors;
    const int skipped = (number - 1) * pointers.NUM_RECORDS;
    INH_SET_HEADER set;
    VALDRIX2_.read(pointers.VALDRIX2 + skipped, "(A8,2X,A1,9X,2E10.3)"_layout, set.name, set.clearance_class,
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

InhalationSet FactorDatabase::find_inhalation_set(const Nuclide& nuclide) {
    for (int number = 1;; ++number) {
        const INH_SET_HEADER set = read_set_header(nuclide, number);
        if (set.clearance_class == nuclide.CLEARANCE_CLASS && set.particle_size == nuclide.PARTICLE_SIZE) {
            return {set, nuclide.factors.VALDRIX2 + (number - 1) * nuclide.factors.NUM_RECORDS + 1};
        }
    }
}

NuclideFactors FactorDatabase::read_factors(const Nuclide& nuclide, const BlockCounts& counts) {
    constexpr std::size_t EXTERNAL_PATHWAYS = 2;  // air immersion and ground surface
    NuclideFactors factors;
    factors.VALDRIX1.resize(EXTERNAL_PATHWAYS + (nuclide.factors.ING_RECORD != 0 ? 1 : 0));
    BlockReader blocks(*this, FactorFile::VALDRIX1, find_blocks(nuclide));
    read_dose_and_risk_blocks(blocks, factors.VALDRIX1, counts);
    if (nuclide.NUC_NAME == RADON) {
        factors.RNRISK = read_radon_records(blocks);
    }
    read_genetic_blocks(blocks, factors.VALDRIX1, counts);

    if (nuclide.factors.NR_INH_FCTRS != 0) {
        const InhalationSet set = find_inhalation_set(nuclide);
        std::vector<PathwayFactors> inhalation(1);
        BlockReader set_blocks(*this, FactorFile::VALDRIX2, set.first_block);
        read_dose_and_risk_blocks(set_blocks, inhalation, counts);
        read_genetic_blocks(set_blocks, inhalation, counts);
        factors.inhalation = inhalation.front();
        factors.inhalation_set = set.header;
    }
    return factors;
}

std::vector<float> FactorDatabase::read_block(FactorFile file, int record, std::size_t rows,
                                              std::size_t extra) {
    const bool is_first = file == FactorFile::VALDRIX1;
    std::vector<float> block(rows + extra);
    (is_first ? VALDRIX1_ : VALDRIX2_).read(record, "(8E10.3)"_layout, block);
    for (std::size_t index = 0; index < block.size(); ++index) {
        if (!(block[index] >= 0)) {
            const std::size_t column = index % PER_RECORD * FACTOR_WIDTH;
            throw records::Failure(
                records::FailureKind::read,
                records::Place{.unit = is_first ? VALDRIX1_UNIT : VALDRIX2_UNIT,
                               .file = std::string(is_first ? VALDRIX1_FILE : VALDRIX2_FILE),
                               .record = record + static_cast<int>(index / PER_RECORD)}
                    .columns(column, FACTOR_WIDTH),
                "the factor is " + number_text(block[index]) + ", but no dose or risk can be below 0");
        }
    }
    return block;
}

BlockCounts block_counts(const TabulatorParameters& parameters) {
    return {parameters.ORGN.size(), parameters.CANC.size(), parameters.GEN_ORGNS.size()};
}

void check_factor_database(const RunInput& run, const BlockCounts& counts) {
    FactorDatabase database;
    for (int n = 0; n < run.NNUC(); ++n) {
        database.check(run, n);
        database.read_factors(run.nuclides[n], counts);
    }
}

}  // namespace formats
