// INPUT.DAT, the run input file: the whole of one assessment case. KESTA writes it for TRAVEX and TALMEK.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/grid.h"
#include "records/text.h"

namespace formats {

inline constexpr std::string_view RUN_INPUT_FILE = "INPUT.DAT";

/// Each program passes over what only the other needs; TALMEK takes 24 characters of each date.
enum class ReadFor { TRAVEX, TALMEK };

/// The most parents from whose decay a nuclide grows in.
inline constexpr int MAX_PARENTS = 5;

// In the order of their codes in the file.
enum class RunType { individual, population };
enum class SourceType { stack, area };
/// A file may hold a higher code: it is read as `fixed`, as which the plume rises and the reports show it.
enum class PlumeRiseType { buoyant, momentum, fixed, zero };

using NuclideName = records::Text<8>;

/// Whose case this is, and where its files are.
struct RunTexts {
    records::Text<25> DATASET_DATE;
    records::Text<25> RUN_DATE;
    records::Text<16> DATASET_NAME;
    records::Text<12> DATASET_FILE;  ///< the prefix and its dot: the base name of every report
    records::Text<40> WIND_FILE;
    records::Text<40> POP_FILE;  ///< blank in individual runs
    records::Text<50> FACILITY;
    std::array<records::Text<50>, 2> ADDRESS;
    records::Text<25> CITY;
    records::Text<2> STATE;
    records::Text<10> ZIP;
    records::Text<40> SOURCE_CATEGORY;
    records::Text<4> EMISSION_YEAR;
    std::array<records::Text<50>, 2> COMMENTS;
};

struct Source {
    float HEIGHT = 0;         ///< m
    float DIAMETER = 0;       ///< m; 0 in area runs
    float SOURCE_AREA = 0;    ///< m2; 0 in stack runs
    float EXIT_VELOCITY = 0;  ///< m/s
    float HEAT_RELEASE = 0;   ///< cal/s
};

/// Where a nuclide's factors stand in the factor database.
struct FactorPointers {
    int VALDRIX1 = 0;      ///< its first record in VALDRIX1.DAT
    int VALDRIX2 = 0;      ///< its first inhalation set in VALDRIX2.DAT
    int NR_INH_FCTRS = 0;  ///< how many inhalation sets it has
    int ING_RECORD = 0;    ///< 1 when it has ingestion factors
    int NUM_RECORDS = 0;   ///< records per inhalation set
};

/// A parent in a decay chain: one of the pairs I1 and F1 to I5 and F5.
struct Parent {
    int list_position = 0;  ///< from 1; 0 is no parent
    float ingrowth_factor = 0;
};

/// The letters of CLEARANCE_CLASS: the lung classes, then a gas and none.
inline constexpr std::string_view LUNG_CLASSES = "DWY";
inline constexpr std::string_view CLEARANCE_CLASS_LETTERS = "DWY* ";
/// What a refusal of another letter says it must be.
inline constexpr std::string_view CLEARANCE_CLASS_RULE = "be D, W or Y, * for a gas or blank for none";

struct Nuclide {
    NuclideName NUC_NAME;
    char CLEARANCE_CLASS = ' ';       ///< D, W or Y; * for a gas; blank for none
    float PARTICLE_SIZE = 0;          ///< micrometres
    float GI_INH = 0;                 ///< fraction of the inhaled activity that the gut takes up
    std::vector<float> RELEASE_RATE;  ///< Ci/y from each source

    // Read for TRAVEX only.
    float GI_ING = 0;         ///< fraction of the ingested activity that the gut takes up
    float SURFACE_DECAY = 0;  ///< removal from the ground's surface, per day
    float SC = 0;             ///< scavenging coefficient, per second
    float VD = 0;             ///< dry deposition velocity, m/s
    float VG = 0;             ///< settling velocity, m/s
    int ELEMENT = 0;          ///< record of its element in ALLRAD.DAT
    int NUC_RECORD_NUM = 0;   ///< record of its decay constant in ALLRAD.DAT
    std::array<Parent, MAX_PARENTS> parents;
    int IAN = 0;  ///< list position (from 1) of the nuclide whose decay it follows in the plume; 0: its own

    // Read for TALMEK only.
    FactorPointers factors;
};

/// Whether it grows in from others. Without its first link the later ones count for nothing.
bool has_parent(const Nuclide& nuclide);

/// Where one kind of food comes from.
struct FoodFractions {
    float FRAC_HOME = 0;
    float FRAC_AREA = 0;
    float FRAC_IMPORTED = 0;
};

struct FoodData {
    FoodFractions vegetables;
    FoodFractions milk;
    FoodFractions meat;
    float BEEF_DENSITY = 0;  ///< head per hectare
    float MILK_DENSITY = 0;  ///< head per hectare
    float VEG_FRACTION = 0;  ///< of the land, cultivated for vegetables
};

struct RunInput {
    RunTexts texts;
    RunType RUN_TYPE = RunType::individual;
    SourceType SOURCE_TYPE = SourceType::stack;
    PlumeRiseType PLUME_RISE_TYPE = PlumeRiseType::zero;
    std::vector<int> DIST;    ///< the distances in use, m
    int LID_HEIGHT = 0;       ///< m
    float TEMPERATURE = 0;    ///< K
    float PRECIPITATION = 0;  ///< cm/y
    std::vector<Source> sources;
    PerClass<float> FIXED_RISE{};  ///< m
    bool RADON_RUN = false;        ///< the list is RN-222 alone
    int CHAIN_PRESENT = 0;         ///< 1 where the list holds a chain, as KESTA writes it
    std::vector<Nuclide> nuclides;
    FoodData food;

    // Read for TRAVEX only. The file says 0 for a table that is wanted.
    bool CONC_TABLE = false;  ///< the concentration report is wanted
    bool CHIQ_TABLE = false;  ///< the chi/Q report is wanted
    /// The file's RADON_RUN is neither 0 nor 1. To TRAVEX that is no radon run, but it farms like one.
    bool has_other_radon_code = false;

    // Read for TALMEK only.
    bool GENETIC_EFFECTS = false;
    bool FACTOR_REPORT = false;

    int NDIST() const { return static_cast<int>(DIST.size()); }
    int NSRC() const { return static_cast<int>(sources.size()); }
    int NNUC() const { return static_cast<int>(nuclides.size()); }
    bool is_population_run() const { return RUN_TYPE == RunType::population; }
};

/// Reads INPUT.DAT. Throws records::Failure, or BadInput for a RUN_TYPE, count or link out of range, for a
/// text that holds a control character, and for a DATASET_FILE that is not a prefix that DOS could name and
/// its dot. Whether the physics makes sense is not judged here.
RunInput read_run_input(ReadFor program);
/// Reads `text`, whose records end with LF, as if it were INPUT.DAT.
RunInput read_run_input(ReadFor program, std::string text);

/// INPUT.DAT as each program reads it.
struct RunInputs {
    RunInput TRAVEX;
    RunInput TALMEK;
};

/// Reads INPUT.DAT once, as TRAVEX and then as TALMEK: TRAVEX, which deletes the reports of both, must not
/// start on a file on which TALMEK would stop. Throws as read_run_input does, for TRAVEX's unit.
RunInputs read_run_input_as_both();

}  // namespace formats
