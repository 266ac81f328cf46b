#include "formats/factor_database.h"

#include <algorithm>
#include <string>

#include "formats/bad_input.h"
#include "formats/intermediate_file.h"
#include "formats/mismatch.h"
#include "formats/run_input_rules.h"
#include "platform/ascii.h"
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

/// Each pathway has three blocks of risks, of which results depend on the first alone.
constexpr int RISK_BLOCKS = 3;
/// In VALDRIX1.DAT, after those of ingestion where the nuclide has it.
constexpr int EXTERNAL_PATHWAYS = 2;  // air immersion and ground surface
/// RN-222's risk per working level, and two records that no result depends on.
constexpr int RADON_RECORDS = 3;

/// Of a name record, and of the name in a set header.
constexpr std::size_t NAME_WIDTH = 8;

/// What the values of a block are of, as DEFAULT.DAT names them.
struct Rows {
    const std::vector<ParameterName>* names;
    std::string_view group;
    std::string_view variable;
    std::string_view count;
    std::string_view noun;
};

Rows organs(const BlockCounts& counts) {
    return {&counts.ORGN, "ORGAN", "ORGN", "NR_ORGNS", "organ"};
}

Rows cancer_sites(const BlockCounts& counts) {
    return {&counts.CANC, "CANCER", "CANC", "NR_CANCERS", "cancer site"};
}

Rows genetic_organs(const BlockCounts& counts) {
    return {&counts.GEN_ORGNS, "GENTIC", "GEN_ORGNS", "NR_GENETICS", "genetic organ"};
}

std::string_view name_of(FactorFile file) {
    return file == FactorFile::VALDRIX1 ? VALDRIX1_FILE : VALDRIX2_FILE;
}

records::Place field_place(FactorFile file, int record, std::size_t field) {
    return records::Place{.file = std::string(name_of(file)),
                          .record = record + static_cast<int>(field / PER_RECORD)}
        .columns(field % PER_RECORD * FACTOR_WIDTH, FACTOR_WIDTH);
}

/// The records of each pathway's blocks: a dose block, three risk blocks and a genetic block.
int records_per_pathway(const BlockCounts& counts) {
    return records_per_block(counts.ORGN.size()) + RISK_BLOCKS * records_per_block(counts.CANC.size()) +
           records_per_block(counts.GEN_ORGNS.size());
}

std::string how_many(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string group_of(const Rows& rows) {
    return std::string(DEFAULT_FILE) + ", group " + std::string(rows.group);
}

/// Whether each field of the records of a block of `rows` holds something.
std::vector<bool> filled_fields(FactorDatabase& database, FactorFile file, int record, std::size_t rows) {
    std::vector<bool> filled;
    for (int r = 0; r < records_per_block(rows); ++r) {
        const std::string_view text = database.record_text(file, record + r);
        for (std::size_t f = 0; f < PER_RECORD; ++f) {
            const std::string_view field =
                f * FACTOR_WIDTH < text.size() ? text.substr(f * FACTOR_WIDTH, FACTOR_WIDTH) : "";
            filled.push_back(field.find_first_not_of(' ') != std::string_view::npos);
        }
    }
    return filled;
}

/// Refuses a block that lacks a factor for a row that DEFAULT.DAT names, or holds one beyond them and the
/// `extra` values after them. A count of 0 reads nothing of the block: then nothing is judged.
void check_filled(FactorDatabase& database, FactorFile file, int record, const Rows& rows, std::size_t extra,
                  const std::string& block) {
    const std::size_t count = rows.names->size();
    if (count == 0) {
        return;
    }
    const std::vector<bool> filled = filled_fields(database, file, record, count);
    const auto holds = [&](std::size_t held) {
        return "the factor database holds " + how_many(held, rows.noun) +
               (held == filled.size() ? " or more" : "");
    };
    const std::string place = group_of(rows);
    for (std::size_t field = 0; field < filled.size(); ++field) {
        const std::string at = field_place(file, record, field).text() + ", in " + block;
        if (field < count + extra && !filled[field]) {
            // What the database holds ends here: the records after it are another block's.
            const std::string row =
                field < count
                    ? std::string(rows.variable) + "(" + std::to_string(field + 1) + "), " +
                          std::string((*rows.names)[field].trimmed()) + ","
                    : "the value after " + std::string(rows.variable) + "(" + std::to_string(count) + ")";
            std::string finding = row;
            finding.append(" has no factor, for ")
                .append(holds(field))
                .append(": ")
                .append(at)
                .append(", is blank");
            throw BlocksDoNotFit(place, finding);
        }
        if (field >= count + extra && filled[field]) {
            const auto held = static_cast<std::size_t>(std::ranges::count(filled, true)) - extra;
            std::string finding(rows.count);
            finding.append(" is ").append(std::to_string(count)).append(", but ").append(holds(held));
            finding.append(": ").append(at).append(", holds one more");
            throw BlocksDoNotFit(place, finding);
        }
    }
}

/// The number of values of a genetic block: the dose factors of the database's genetic organs, of which
/// DEFAULT.DAT names the first `rows`, and then the risk. Refuses a block of fewer, or one whose values do
/// not stand together from its first field.
std::size_t genetic_values(FactorDatabase& database, FactorFile file, int record, const Rows& rows,
                           const std::string& block) {
    const std::size_t count = rows.names->size();
    const std::vector<bool> filled = filled_fields(database, file, record, count);
    const auto held = static_cast<std::size_t>(std::ranges::find(filled, false) - filled.begin());
    const auto at = [&](std::size_t field) {
        return field_place(file, record, field).text() + ", in " + block;
    };
    if (held <= count) {
        std::string finding = held == 0 ? std::string("the genetic block holds no genetic risk")
                                        : std::string(rows.count) + " is " + std::to_string(count) +
                                              ", but the factor database holds " +
                                              how_many(held - 1, rows.noun) + " and then the genetic risk";
        finding.append(": ").append(at(held)).append(", is blank");
        throw BlocksDoNotFit(group_of(rows), finding);
    }
    if (const auto after =
            std::ranges::find(filled.begin() + static_cast<std::ptrdiff_t>(held), filled.end(), true);
        after != filled.end()) {
        const auto field = static_cast<std::size_t>(after - filled.begin());
        throw records::Failure(
            records::FailureKind::read, field_place(file, record, field),
            "a factor follows a blank field, in " + block + ": the block ends at the blank");
    }
    return held;
}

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

    /// The same for organs or cancer sites, each of which must have its factor; `block` names it.
    std::vector<float> read(const Rows& rows, const std::string& block, std::size_t extra = 0) {
        check_filled(*database_, file_, record_, rows, extra, block);
        return read(rows.names->size(), extra);
    }

    /// A genetic block: all of its values, the risk last.
    std::vector<float> read_genetic(const Rows& rows, const std::string& block) {
        const std::size_t values = genetic_values(*database_, file_, record_, rows, block);
        std::vector<float> genetic = database_->read_block(file_, record_, 0, values);
        record_ += records_per_block(rows.names->size());
        return genetic;
    }

private:
    FactorDatabase* database_;
    FactorFile file_;
    int record_;
};

/// The pathways of a stretch, with their names for messages.
struct Pathways {
    std::vector<PathwayFactors>& factors;
    std::vector<std::string_view> names;
    std::string_view nuclide;

    std::string block(std::size_t pathway, std::string_view kind) const {
        return "the " + std::string(names[pathway]) + " " + std::string(kind) + " block of " +
               std::string(nuclide);
    }
};

// What follows a name record or a set header, for each of its pathways: the dose blocks of all, then their
// risk blocks, for RN-222 its radon records, and then their genetic blocks.

void read_dose_and_risk_blocks(BlockReader& blocks, const Pathways& pathways, const BlockCounts& counts) {
    for (std::size_t q = 0; q < pathways.factors.size(); ++q) {
        pathways.factors[q].DRCF = blocks.read(organs(counts), pathways.block(q, "dose"));
    }
    for (std::size_t q = 0; q < pathways.factors.size(); ++q) {
        pathways.factors[q].RISK1 = blocks.read(cancer_sites(counts), pathways.block(q, "risk"));
        // Two further kinds of risk. No result depends on them, but damage there is damage to the file.
        blocks.read(cancer_sites(counts), pathways.block(q, "second risk"));
        blocks.read(cancer_sites(counts), pathways.block(q, "third risk"), 1);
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

void read_genetic_blocks(BlockReader& blocks, const Pathways& pathways, const BlockCounts& counts) {
    for (std::size_t q = 0; q < pathways.factors.size(); ++q) {
        PathwayFactors& pathway = pathways.factors[q];
        pathway.GEN_DRCF = blocks.read_genetic(genetic_organs(counts), pathways.block(q, "genetic"));
        pathway.GEN_RISK = pathway.GEN_DRCF.back();
        pathway.GEN_DRCF.resize(counts.GEN_ORGNS.size());
    }
}

}  // namespace

int records_per_block(std::size_t rows) {
    return rows <= PER_RECORD ? 1 : 2;
}

FactorDatabase::FactorDatabase()
    : VALDRIX1_(open_factor_file(VALDRIX1_UNIT, VALDRIX1_FILE)),
      VALDRIX2_(open_factor_file(VALDRIX2_UNIT, VALDRIX2_FILE)) {}

void FactorDatabase::check(const RunInput& run, int n, const BlockCounts& counts) {
    check_nuclide(run, n, counts, SetChoice::as_talmek_says);
}

void FactorDatabase::check_before_run(const RunInput& run, int n, const BlockCounts& counts) {
    check_nuclide(run, n, counts, SetChoice::as_an_item);
    read_factors(run.nuclides.at(n), counts);
}

void FactorDatabase::check_nuclide(const RunInput& run, int n, const BlockCounts& counts,
                                   SetChoice unserved) {
    const Nuclide& nuclide = run.nuclides.at(n);
    const FactorPointers& pointers = nuclide.factors;
    require_record(run, n, "VALDRIX1", pointers.VALDRIX1, VALDRIX1_.record_count(), VALDRIX1_FILE);
    if (pointers.ING_RECORD != 0 && pointers.ING_RECORD != 1) {
        refuse_pointer(run, n, "ING_RECORD", pointers.ING_RECORD,
                       "be 1 if the nuclide has ingestion factors, else 0");
    }
    find_blocks(nuclide);
    check_stretch(run, n, counts);
    if (pointers.NR_INH_FCTRS < 0) {
        refuse_pointer(run, n, "NR_INH_FCTRS", pointers.NR_INH_FCTRS, "not be negative");
    }
    check_lung(run, n);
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
    if (unserved == SetChoice::as_an_item) {
        check_set_choice(run, n);
    } else {
        // As TALMEK says it: the set header that it reads past the nuclide's sets.
        for (int number = 1; number <= pointers.NR_INH_FCTRS; ++number) {
            read_set_header(nuclide, number);
        }
        find_inhalation_set(nuclide);
    }
    check_set_lengths(run, n, counts);
}

std::string_view FactorDatabase::record_text(FactorFile file, int record) {
    return (file == FactorFile::VALDRIX1 ? VALDRIX1_ : VALDRIX2_).text_of(record);
}

bool FactorDatabase::may_end_before(FactorFile file, int record) {
    const int count = (file == FactorFile::VALDRIX1 ? VALDRIX1_ : VALDRIX2_).record_count();
    if (record == count + 1) {
        return true;
    }
    if (record < 1 || record > count) {
        return false;
    }
    // A name begins with a letter; a block, with a blank or a number.
    const std::string_view text = record_text(file, record).substr(0, NAME_WIDTH);
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && platform::is_letter(text[first]);
}

void FactorDatabase::check_stretch(const RunInput& run, int n, const BlockCounts& counts) {
    const Nuclide& nuclide = run.nuclides.at(n);
    const FactorPointers& pointers = nuclide.factors;
    const int per_pathway = records_per_pathway(counts);
    const auto end_with = [&](bool ingestion) {
        return pointers.VALDRIX1 + 1 + (EXTERNAL_PATHWAYS + (ingestion ? 1 : 0)) * per_pathway +
               (nuclide.NUC_NAME == RADON ? RADON_RECORDS : 0);
    };
    const bool ingestion = pointers.ING_RECORD == 1;
    if (may_end_before(FactorFile::VALDRIX1, end_with(ingestion))) {
        return;
    }
    // The dose block of the first pathway is one whatever the flag: organs that do not fit it are
    // DEFAULT.DAT's fault, and would move the end as well.
    check_filled(*this, FactorFile::VALDRIX1, pointers.VALDRIX1 + 1, organs(counts), 0,
                 "the first dose block of " + std::string(nuclide.NUC_NAME.trimmed()));
    if (may_end_before(FactorFile::VALDRIX1, end_with(!ingestion))) {
        refuse_pointer(
            run, n, "ING_RECORD", pointers.ING_RECORD,
            std::string(ingestion ? "be 0: " : "be 1: ") + std::string(VALDRIX1_FILE) +
                (ingestion ? " holds no ingestion factors for it" : " holds ingestion factors for it"));
    }
    // Where DEFAULT.DAT's counts are at fault, a block says so.
    read_factors(nuclide, counts);
    throw BadInput(records::Place{.file = std::string(VALDRIX1_FILE), .record = end_with(ingestion)}.text(),
                   "the factors of " + std::string(nuclide.NUC_NAME.trimmed()) + " from record " +
                       std::to_string(pointers.VALDRIX1) +
                       " end here by INPUT.DAT and DEFAULT.DAT, but the record names no nuclide: the file "
                       "belongs to other nuclide data, or has lost or gained a record");
}

void FactorDatabase::check_lung(const RunInput& run, int n) {
    const Nuclide& nuclide = run.nuclides.at(n);
    const FactorPointers& pointers = nuclide.factors;
    const std::string of = " of " + std::string(nuclide.NUC_NAME.trimmed());
    const std::string lung_class(1, nuclide.CLEARANCE_CLASS);
    if (CLEARANCE_CLASS_LETTERS.find(nuclide.CLEARANCE_CLASS) == std::string_view::npos) {
        throw BadInput(nuclide_data_place("CLEARANCE_CLASS", n, run).text(), "CLEARANCE_CLASS" + of,
                       lung_class, std::string(CLEARANCE_CLASS_RULE));
    }
    if (pointers.NR_INH_FCTRS != 0) {
        return;
    }
    // Its inhalation would be lost without a word.
    if (pointers.VALDRIX2 >= 1 && pointers.VALDRIX2 <= VALDRIX2_.record_count()) {
        NuclideName name;
        VALDRIX2_.read(pointers.VALDRIX2, "(A8)"_layout, name);
        if (name == nuclide.NUC_NAME) {
            refuse_pointer(run, n, "NR_INH_FCTRS", 0,
                           "be at least 1: " + std::string(VALDRIX2_FILE) +
                               " holds inhalation sets of it from record " +
                               std::to_string(pointers.VALDRIX2));
        }
    }
    if (LUNG_CLASSES.find(nuclide.CLEARANCE_CLASS) != std::string_view::npos) {
        throw BadInput(nuclide_data_place("CLEARANCE_CLASS", n, run).text(), "CLEARANCE_CLASS" + of,
                       lung_class, "be * or blank: it has no inhalation sets, so nothing would be inhaled");
    }
    // Its size, then, must be 0, as that of any gas or nuclide without a class (formats/run_input_rules).
}

void FactorDatabase::check_set_choice(const RunInput& run, int n) {
    const Nuclide& nuclide = run.nuclides.at(n);
    // A set that is not used is still one of the nuclide's: one of another nuclide's shows that the
    // pointers are not those of the database.
    std::vector<INH_SET_HEADER> sets;
    for (int number = 1; number <= nuclide.factors.NR_INH_FCTRS; ++number) {
        sets.push_back(read_set_header(nuclide, number));
    }
    const auto is_chosen = [&](const INH_SET_HEADER& set) {
        return set.clearance_class == nuclide.CLEARANCE_CLASS && set.particle_size == nuclide.PARTICLE_SIZE;
    };
    if (std::ranges::any_of(sets, is_chosen)) {
        return;
    }
    // Else TALMEK would read past the nuclide's sets, into another nuclide's.
    const std::string of = " of " + std::string(nuclide.NUC_NAME.trimmed());
    std::string classes;
    std::string sizes;
    for (const INH_SET_HEADER& set : sets) {
        if (classes.find(set.clearance_class) == std::string::npos) {
            classes.append(classes.empty() ? "" : ", ").push_back(set.clearance_class);
        }
        if (set.clearance_class == nuclide.CLEARANCE_CLASS) {
            sizes.append(sizes.empty() ? "" : ", ").append(number_text(set.particle_size));
        }
    }
    const std::string in_file = " in " + std::string(VALDRIX2_FILE) + ": ";
    if (sizes.empty()) {
        throw BadInput(nuclide_data_place("CLEARANCE_CLASS", n, run).text(), "CLEARANCE_CLASS" + of,
                       std::string(1, nuclide.CLEARANCE_CLASS),
                       "be the class of one of its sets" + in_file + classes);
    }
    throw BadInput(nuclide_data_place("PARTICLE_SIZE", n, run).text(), "PARTICLE_SIZE" + of,
                   nuclide.PARTICLE_SIZE,
                   "be the size of one of its class " + std::string(1, nuclide.CLEARANCE_CLASS) + " sets" +
                       in_file + sizes);
}

void FactorDatabase::check_set_lengths(const RunInput& run, int n, const BlockCounts& counts) {
    const Nuclide& nuclide = run.nuclides.at(n);
    const FactorPointers& pointers = nuclide.factors;
    const int set_records = 1 + records_per_pathway(counts);  // and its header
    if (pointers.NUM_RECORDS != set_records) {
        refuse_pointer(run, n, "NUM_RECORDS", pointers.NUM_RECORDS,
                       "be " + std::to_string(set_records) +
                           ": a set is a header and its blocks, as DEFAULT.DAT counts them");
    }
    const int after = pointers.VALDRIX2 + pointers.NR_INH_FCTRS * pointers.NUM_RECORDS;
    if (after <= VALDRIX2_.record_count()) {
        NuclideName name;
        VALDRIX2_.read(after, "(A8)"_layout, name);
        if (name == nuclide.NUC_NAME) {
            refuse_pointer(run, n, "NR_INH_FCTRS", pointers.NR_INH_FCTRS,
                           "count every set: " + std::string(VALDRIX2_FILE) +
                               " holds another of it at record " + std::to_string(after));
        }
    }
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
    const bool has_ingestion = nuclide.factors.ING_RECORD != 0;
    NuclideFactors factors;
    factors.VALDRIX1.resize(EXTERNAL_PATHWAYS + (has_ingestion ? 1 : 0));
    std::vector<std::string_view> names = {"air immersion", "ground surface"};
    if (has_ingestion) {
        names.insert(names.begin(), "ingestion");
    }
    BlockReader blocks(*this, FactorFile::VALDRIX1, find_blocks(nuclide));
    const Pathways pathways{factors.VALDRIX1, names, nuclide.NUC_NAME.trimmed()};
    read_dose_and_risk_blocks(blocks, pathways, counts);
    if (nuclide.NUC_NAME == RADON) {
        factors.RNRISK = read_radon_records(blocks);
    }
    read_genetic_blocks(blocks, pathways, counts);

    if (nuclide.factors.NR_INH_FCTRS != 0) {
        const InhalationSet set = find_inhalation_set(nuclide);
        std::vector<PathwayFactors> inhalation(1);
        BlockReader set_blocks(*this, FactorFile::VALDRIX2, set.first_block);
        const Pathways set_pathways{inhalation, {"inhalation"}, nuclide.NUC_NAME.trimmed()};
        read_dose_and_risk_blocks(set_blocks, set_pathways, counts);
        read_genetic_blocks(set_blocks, set_pathways, counts);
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
    return {parameters.ORGN, parameters.CANC, parameters.GEN_ORGNS};
}

void check_factor_database(const RunInput& run, const BlockCounts& counts) {
    FactorDatabase database;
    for (int n = 0; n < run.NNUC(); ++n) {
        database.check_before_run(run, n, counts);
    }
}

}  // namespace formats
