// The nuclide factor database: two direct-access files of blocks, each block a factor for every organ,
// every cancer site or every genetic organ that DEFAULT.DAT lists.
//
// VALDRIX1.DAT holds for each nuclide its name and then, each for ingestion (if it has any), air
// immersion and ground surface: the dose blocks; three risk blocks; for RN-222 three records of radon
// factors; the genetic blocks. VALDRIX2.DAT holds the same for inhalation, in one set for each clearance
// class and particle size, each set after a header that names the nuclide. INPUT.DAT tells where a
// nuclide's records begin.
//
// Where the blocks lie depends on DEFAULT.DAT's counts of organs, cancer sites and genetic organs. TRAVEX
// reads those groups too, and walks every block of the run's nuclides before it touches a report, so that it
// refuses what TALMEK would refuse: the files' header and size, INPUT.DAT's pointers, the named records and
// a factor below 0. KESTA's Execute walks them too, for the dataset's nuclides.
//
// The files name no organ, so what tells that DEFAULT.DAT and the database agree is the blocks themselves: a
// block holds a factor for each organ or cancer site that DEFAULT.DAT names and nothing after them, and a
// nuclide's blocks end where the next name record (or set header) begins. A blank field is no factor, not a
// 0: read as one, it would give a named organ the dose of nothing. A genetic block holds the dose factors of
// the database's genetic organs and then the genetic risk. DEFAULT.DAT may name the first of those organs, or
// none, as the starter data do; the risk is the block's last value either way, not the one after the organs
// named.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "formats/bad_input.h"
#include "formats/default_file.h"
#include "formats/file_names.h"
#include "formats/run_input.h"
#include "records/direct_access.h"

namespace formats {

inline constexpr int VALDRIX1_UNIT = 24;
inline constexpr int VALDRIX2_UNIT = 25;

/// A block of more values goes on in the next record.
inline constexpr int FACTORS_PER_RECORD = 8;

/// The layouts read the first 80 columns of a record: a shorter one would give factors of 0.
inline constexpr std::size_t LEAST_FACTOR_RECORD_LENGTH = 80;

/// The records of a block of one value for each of `rows`: one, or two for more than eight.
int records_per_block(std::size_t rows);

enum class FactorFile { VALDRIX1, VALDRIX2 };

struct INH_SET_HEADER {
    NuclideName name;
    char clearance_class = ' ';
    float particle_size = 0;  ///< micrometres
    float gi_fraction = 0;
};

/// The set of a nuclide's class and size.
struct InhalationSet {
    INH_SET_HEADER header;
    int first_block = 0;  ///< the record after the header
};

/// What the blocks hold, by DEFAULT.DAT: a dose factor for each of its organs, a risk factor for each of its
/// cancer sites and a genetic dose factor for each of its genetic organs, in the order of their names.
struct BlockCounts {
    std::vector<ParameterName> ORGN;
    std::vector<ParameterName> CANC;
    std::vector<ParameterName> GEN_ORGNS;
};

/// DEFAULT.DAT's organs, cancer sites or genetic organs are not those of the factor database: a block lacks a
/// factor for one that it names, or holds more factors than it names. The place is DEFAULT.DAT's group.
class BlocksDoNotFit : public BadInput {
public:
    using BadInput::BadInput;
};

/// The factors of one pathway that results depend on.
struct PathwayFactors {
    std::vector<float> DRCF;      ///< a dose factor for each organ
    std::vector<float> RISK1;     ///< a risk factor for each cancer site
    std::vector<float> GEN_DRCF;  ///< a dose factor for each genetic organ
    float GEN_RISK = 0;           ///< the genetic risk, in the database's units of 1E-9
};

/// The factors of one nuclide.
struct NuclideFactors {
    /// Ingestion (where ING_RECORD is 1), air immersion and ground surface.
    std::vector<PathwayFactors> VALDRIX1;
    /// Those of the set of the nuclide's class and size, where it has sets.
    std::optional<PathwayFactors> inhalation;
    INH_SET_HEADER inhalation_set;
    float RNRISK = 0;  ///< the risk per working level, of RN-222 alone
};

class FactorDatabase {
public:
    /// Opens both files. Throws records::Failure.
    FactorDatabase();

    /// Refuses factor pointers of INPUT.DAT that cannot be the nuclide's, and records at them that name
    /// another: every one of its inhalation sets, not only the one that it uses. The pointers, the flag
    /// ING_RECORD, the sets and their records, the lung class and the size must be what the files hold: the
    /// nuclide's blocks end where the next nuclide's begin, a lung class (D, W or Y) has a set, and a nuclide
    /// without sets has neither one nor a size. `nuclide` counts from 0 in the run's list. Throws BadInput,
    /// which names the item's record and columns in INPUT.DAT, BlocksDoNotFit, records::Failure, or Mismatch
    /// with the lines that TALMEK writes into ERROR.FIL.
    void check(const RunInput& run, int nuclide, const BlockCounts& counts);

    /// What TRAVEX and KESTA's Execute refuse before a run: the same, every block of the nuclide, and a lung
    /// class and size of no set of the nuclide's, which are named as items of INPUT.DAT where TALMEK would
    /// tell of the set after the nuclide's last, another nuclide's.
    void check_before_run(const RunInput& run, int nuclide, const BlockCounts& counts);

    /// The record that follows the nuclide's name in VALDRIX1.DAT. Throws Mismatch or records::Failure.
    int find_blocks(const Nuclide& nuclide);

    /// Throws Mismatch when the sets run out before one of the nuclide's class and size, or records::Failure.
    InhalationSet find_inhalation_set(const Nuclide& nuclide);

    /// All the blocks of the nuclide, which lie where `counts` put them. Throws records::Failure, Mismatch
    /// for records of another nuclide, or BlocksDoNotFit.
    NuclideFactors read_factors(const Nuclide& nuclide, const BlockCounts& counts);

    /// A block of one value for each of `rows` and `extra` more, from `record` on. Throws records::Failure,
    /// also for a factor below 0: each is a dose or a risk for an amount.
    std::vector<float> read_block(FactorFile file, int record, std::size_t rows, std::size_t extra = 0);

    /// The record as it stands. Throws records::Failure for one that the file does not have.
    std::string_view record_text(FactorFile file, int record);

private:
    INH_SET_HEADER read_set_header(const Nuclide& nuclide, int number);
    /// Whether a nuclide's stretch may end before `record`: it is past the last, or one that names a nuclide.
    bool may_end_before(FactorFile file, int record);
    /// How a lung class and size of no set of the nuclide's is refused.
    enum class SetChoice { as_talmek_says, as_an_item };
    void check_nuclide(const RunInput& run, int nuclide, const BlockCounts& counts, SetChoice unserved);
    void check_stretch(const RunInput& run, int nuclide, const BlockCounts& counts);
    void check_lung(const RunInput& run, int nuclide);
    /// Every set names the nuclide, and one is of its class and size.
    void check_set_choice(const RunInput& run, int nuclide);
    void check_set_lengths(const RunInput& run, int nuclide, const BlockCounts& counts);

    records::DirectReader VALDRIX1_;
    records::DirectReader VALDRIX2_;
};

/// The counts that the tabulator's groups of DEFAULT.DAT give.
BlockCounts block_counts(const TabulatorParameters& parameters);

/// What TALMEK will refuse of the database for the run's nuclides, whose blocks lie where `counts` put them,
/// each nuclide checked before a run.
void check_factor_database(const RunInput& run, const BlockCounts& counts);

}  // namespace formats
