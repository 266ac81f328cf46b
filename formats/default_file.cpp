/*
 * Reads the groups of DEFAULT.DAT into plain structures and refuses values that the programs could
 * not use. Each reading function opens the file anew and can be called by itself. Values are
 * preset to 0, blank or a mark for "not given" before a group is read, so that what is left out
 * can be told or defaulted afterwards. GroupCheck then throws at the first broken rule, naming the
 * group and the variable. The tabulator's groups share one Reader and fill one structure, while
 * check_default_file runs all the readers just for their exceptions.
 */
#include "formats/default_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

#include "formats/bad_input.h"
#include "formats/factor_database.h"
#include "formats/file_names.h"
#include "formats/grid.h"
#include "platform/files.h"
#include "records/reader.h"

namespace formats {
namespace {

using records::Reader;

constexpr int UNIT = 5;

/// The length of the lists of organs, weights and cancer sites.
constexpr int MAX_LISTED = 20;
constexpr int MAX_GENETIC_ORGANS = 3;
constexpr int MAX_LOCATION_TABLES = 10;
/// PLOC is a percentile.
constexpr float MAX_PLOC = 100;

// A block of the factor database has at most two records of eight values, and one risk block holds a value
// more than there are cancer sites, in records of as many values as there are cancer sites.
constexpr int MAX_ORGANS = 2 * FACTORS_PER_RECORD;
// In records of eight, 15 sites and the one extra value make 16, the most that two records hold.
constexpr int MAX_CANCERS = 2 * FACTORS_PER_RECORD - 1;

/// What a variable that must be given holds until its group assigns it.
constexpr std::int16_t COUNT_NOT_GIVEN = std::numeric_limits<std::int16_t>::min();
// A NaN equals nothing, itself included, so this mark has to be tested with std::isnan and before
// any range check.
constexpr float REAL_NOT_GIVEN = std::numeric_limits<float>::quiet_NaN();

/// Checks the values of one group.
class GroupCheck {
public:
    explicit GroupCheck(std::string_view group)
        : place_(std::string(DEFAULT_FILE) + ", group " + std::string(group)) {}

    void within(const std::string& item, int value, int least, int most) const {
        require_within(place_, item, value, least, most);
    }

    void not_negative(const std::string& item, float value) const {
        // The rules are put as what must hold, not as what is wrong. Every ordered comparison with
        // a NaN is false, so a NaN is refused here too.
        require(value >= 0, item, value, "not be negative");
    }

    void positive(const std::string& item, double value) const {
        require(value > 0, item, value, "be above 0");
    }

    void fraction(const std::string& item, float value) const {
        require(value >= 0 && value <= 1, item, value, "be 0 to 1: it is a fraction");
    }

    void given(const std::string& item, bool is_given) const {
        if (!is_given) {
            throw BadInput(place_, item + " is missing, but must be given");
        }
    }

    /// `rule` completes "but must ...".
    void require(bool is_good, const std::string& item, double value, std::string_view rule) const {
        if (!is_good) {
            throw BadInput(place_, item, value, rule);
        }
    }

    /// A value beyond what the group's count lets be used would be dropped without a word.
    void counted(bool is_given, const std::string& item, std::string_view count, int counted) const {
        // A fifth name with a count of 4 gives "ORGN(5) is given, but NR_ORGNS is 4, so it would
        // not be used: count it in NR_ORGNS".
        if (is_given) {
            throw BadInput(place_, item + " is given, but " + std::string(count) + " is " +
                                       std::to_string(counted) + ", so it would not be used: count it in " +
                                       std::string(count));
        }
    }

private:
    std::string place_;
};

// Turns an index from 0 into the subscript from 1 that the user types in the file: index 2 of PATH
// becomes "PATH(3)".
std::string element(std::string_view variable, int index) {
    return std::string(variable) + "(" + std::to_string(index + 1) + ")";
}

// Reads a group whose variables are all single 32-bit reals. The group holds pointers to the
// caller's fields, so the values just read are checked through those same pointers. std::get would
// throw for a variable of another type, and of an array only the first element would be checked.
void read_amounts(Reader& file, const records::Group& group) {
    file.read_group(group);
    const GroupCheck check(group.name);
    for (const records::Variable& variable : group.variables) {
        check.not_negative(std::string(variable.name), *std::get<float*>(variable.elements.front()));
    }
}

// Holds the rules that go beyond "not negative", so it has to run after read_amounts has filled
// all three groups. UV and UL may each be 0, as long as their sum is not.
void check_fractions(const PathwayParameters& p) {
    GroupCheck("USAG").fraction("DD1", p.DD1);
    GroupCheck("POOL").fraction("USEFAC", p.USEFAC);
    const GroupCheck agdt("AGDT");
    const std::pair<std::string, float> fractions[] = {
        {"FSUBG", p.FSUBG}, {"FSUBL", p.FSUBL}, {"FSUBP", p.FSUBP},  {"FSUBS", p.FSUBS},
        {"R1", p.R1},       {"R2", p.R2},       {"TAUBEF", p.TAUBEF}};
    for (const auto& [name, value] : fractions) {
        agdt.fraction(name, value);
    }
    // The model divides by these.
    GroupCheck("USAG").positive("UV + UL", double{p.UV} + p.UL);
    agdt.positive("P", p.P);
    agdt.positive("YSUBV1", p.YSUBV1);
    agdt.positive("YSUBV2", p.YSUBV2);
}

// The count must be 0 to N, or the range would leave the array. Callers check it against their
// limit first, and each of those limits is no larger than its array.
template <std::size_t N>
std::vector<ParameterName> first_names(const std::array<ParameterName, N>& names, int count) {
    return {names.begin(), names.begin() + count};
}

/// Names beyond the count would give no figure, and leave the figures of the rest as if they were absent.
template <std::size_t N>
void check_names_counted(const GroupCheck& check, std::string_view variable,
                         const std::array<ParameterName, N>& names, std::string_view count, int counted) {
    // Starts at the first name past the count, so the count must already be known not to be
    // negative. Blank names within the count are not looked at here.
    for (int i = counted; i < static_cast<int>(N); ++i) {
        check.counted(!names[i].is_blank(), element(variable, i), count, counted);
    }
}

void read_individual(Reader& file, int NDIST, TabulatorParameters& t) {
    float PLOC = REAL_NOT_GIVEN;
    float GSCFAC = REAL_NOT_GIVEN;
    std::int16_t ILOC = 0;
    std::int16_t JLOC = 0;
    file.read_group({"INPUT", {{"ILOC", ILOC}, {"JLOC", JLOC}, {"PLOC", PLOC}, {"GSCFAC", GSCFAC}}});
    const GroupCheck check("INPUT");
    // Both at 0 leave the choice of the location to PLOC. As soon as one is set, both must be
    // valid: ILOC 3 with JLOC 0 is refused for its JLOC, and ILOC 0 with JLOC 4 for its ILOC.
    if (ILOC != 0 || JLOC != 0) {
        check.within("ILOC", ILOC, 1, NUM_DIRECTIONS);
        check.require(JLOC >= 1 && JLOC <= NDIST, "JLOC", JLOC,
                      "be 1 to " + std::to_string(NDIST) + ", this run's number of distances");
    }
    // Asked before the range, so that a missing PLOC is called missing and not a number out of
    // range. It is required even when ILOC and JLOC fix the location.
    check.given("PLOC", !std::isnan(PLOC));
    check.require(PLOC >= 0 && PLOC <= MAX_PLOC, "PLOC", PLOC,
                  "be 0 to 100: it is the percentile that picks the location");
    check.given("GSCFAC", !std::isnan(GSCFAC));
    check.not_negative("GSCFAC", GSCFAC);
    t.ILOC = ILOC;
    t.JLOC = JLOC;
    t.PLOC = PLOC;
    t.GSCFAC = GSCFAC;
}

// Pairs each weight with its pathway. The position in the result ties a weight to its organ, so no
// entry may be skipped: a pair left out entirely still takes its place with a weight of 0.
std::vector<OrganWeight> organ_weights(const GroupCheck& check, int NR_ORG_WTS,
                                       const std::array<float, MAX_LISTED>& ORG_WTS,
                                       const std::array<std::int16_t, MAX_LISTED>& PATH) {
    std::vector<OrganWeight> weights;
    for (int i = 0; i < NR_ORG_WTS; ++i) {
        const bool has_weight = !std::isnan(ORG_WTS[i]);
        const bool has_path = PATH[i] != COUNT_NOT_GIVEN;
        if (!has_weight && !has_path) {
            weights.push_back({0, PATH_ALL});  // left out with its pathway, it counts for nothing
            continue;
        }
        // A weight without its pathway is checked as pathway 0, so the user reads "PATH(2) is 0,
        // but must be 1 to 5". A pathway without its weight passes, with a weight of 0.
        check.within(element("PATH", i), has_path ? PATH[i] : 0, 1, PATH_ALL);
        check.not_negative(element("ORG_WTS", i), has_weight ? ORG_WTS[i] : 0);
        weights.push_back({has_weight ? ORG_WTS[i] : 0, PATH[i]});
    }
    // A weight of 0 past the count is let through, since dropping it changes no sum, and a PATH
    // there is not looked at.
    for (int i = NR_ORG_WTS; i < MAX_LISTED; ++i) {
        // So that a weight that the count leaves out does not make the effective dose 0.
        check.counted(!std::isnan(ORG_WTS[i]) && ORG_WTS[i] != 0, element("ORG_WTS", i), "NR_ORG_WTS",
                      NR_ORG_WTS);
    }
    return weights;
}

void read_organs(Reader& file, TabulatorParameters& t) {
    // Left out, this count means no organs, and the first name given is then refused as uncounted.
    // NR_ORG_WTS has no such default and must be given, even as 0.
    std::int16_t NR_ORGNS = 0;
    std::int16_t NR_ORG_WTS = COUNT_NOT_GIVEN;
    std::array<ParameterName, MAX_LISTED> ORGN;
    std::array<std::int16_t, MAX_LISTED> PATH{};
    // 0 would not do as the preset, because a PATH typed as 0 has to be refused while one left out
    // together with its weight is accepted.
    PATH.fill(COUNT_NOT_GIVEN);
    std::array<float, MAX_LISTED> ORG_WTS{};
    ORG_WTS.fill(REAL_NOT_GIVEN);
    file.read_group({"ORGAN",
                     {{"NR_ORGNS", NR_ORGNS},
                      {"ORGN", ORGN},
                      {"NR_ORG_WTS", NR_ORG_WTS},
                      {"PATH", PATH},
                      {"ORG_WTS", ORG_WTS}}});
    const GroupCheck check("ORGAN");
    // Comes before everything that uses the count: a negative one would make check_names_counted
    // read before the start of the array, and it is also the upper limit of NR_ORG_WTS.
    check.within("NR_ORGNS", NR_ORGNS, 0, MAX_ORGANS);
    check_names_counted(check, "ORGN", ORGN, "NR_ORGNS", NR_ORGNS);
    check.given("NR_ORG_WTS", NR_ORG_WTS != COUNT_NOT_GIVEN);
    // Each weight is an organ's, and a weight beyond the organs would be dropped.
    check.require(NR_ORG_WTS >= 0 && NR_ORG_WTS <= NR_ORGNS, "NR_ORG_WTS", NR_ORG_WTS,
                  "be 0 to NR_ORGNS, " + std::to_string(NR_ORGNS) + ": a weight is an organ's");
    t.ORGN = first_names(ORGN, NR_ORGNS);
    t.weights = organ_weights(check, NR_ORG_WTS, ORG_WTS, PATH);
}

void read_cancer_sites(Reader& file, TabulatorParameters& t) {
    std::int16_t NR_CANCERS = 0;
    std::array<ParameterName, MAX_LISTED> CANC;
    file.read_group({"CANCER", {{"NR_CANCERS", NR_CANCERS}, {"CANC", CANC}}});
    const GroupCheck check("CANCER");
    check.within("NR_CANCERS", NR_CANCERS, 0, MAX_CANCERS);
    // With eight values to a record, the two checks together leave 0 to 7 and 9 to 15 sites.
    check.require(NR_CANCERS != FACTORS_PER_RECORD, "NR_CANCERS", NR_CANCERS,
                  "be fewer or more: the factor database cannot hold that number");
    check_names_counted(check, "CANC", CANC, "NR_CANCERS", NR_CANCERS);
    t.CANC = first_names(CANC, NR_CANCERS);
}

void read_genetic_organs(Reader& file, TabulatorParameters& t) {
    std::int16_t NR_GENETICS = 0;
    std::array<ParameterName, MAX_GENETIC_ORGANS> GEN_ORGNS;
    float REPPER = 0;  // no result depends on it
    file.read_group({"GENTIC", {{"NR_GENETICS", NR_GENETICS}, {"GEN_ORGNS", GEN_ORGNS}, {"REPPER", REPPER}}});
    GroupCheck("GENTIC").within("NR_GENETICS", NR_GENETICS, 0, MAX_GENETIC_ORGANS);
    // Names beyond the count are not refused here, unlike those of organs and cancer sites,
    // because the last one has a use of its own. With NR_GENETICS 2, the first two names go into
    // the list and the third still becomes genetic_risk_name.
    t.GEN_ORGNS = first_names(GEN_ORGNS, NR_GENETICS);
    t.genetic_risk_name = GEN_ORGNS.back();
}

void read_table_requests(Reader& file, std::string_view group, TabulatorParameters& t) {
    int NTLOC = 0;  // a group without it asks for no tables
    std::array<ParameterName, MAX_LOCATION_TABLES> RNLOC;
    std::array<ParameterName, MAX_LOCATION_TABLES> OGLOC;
    std::array<int, MAX_LOCATION_TABLES> PTLOC{};
    std::array<int, MAX_LOCATION_TABLES> FALOC{};
    std::array<int, MAX_LOCATION_TABLES> LTABLE{};
    file.read_group({group,
                     {{"NTLOC", NTLOC},
                      {"RNLOC", RNLOC},
                      {"OGLOC", OGLOC},
                      {"PTLOC", PTLOC},
                      {"FALOC", FALOC},
                      {"LTABLE", LTABLE}}});
    const GroupCheck check(group);
    check.within("NTLOC", NTLOC, 0, MAX_LOCATION_TABLES);
    // Codes left out within the count are still 0 and fail the checks below, so each counted table
    // needs all three of them. The names RNLOC and OGLOC are passed on unchecked, and entries
    // beyond NTLOC are ignored.
    for (int i = 0; i < NTLOC; ++i) {
        // A code that stands for no table would leave the table out without a word.
        check.require(PTLOC[i] >= 1, element("PTLOC", i), PTLOC[i],
                      "be 1 or more: 1 to 7, or 8 and above for 5");
        check.require(FALOC[i] == FALOC_DOSE || FALOC[i] == FALOC_RISK, element("FALOC", i), FALOC[i],
                      "be 1 (dose) or 2 (risk)");
        check.require(LTABLE[i] == LTABLE_INDIVIDUAL || LTABLE[i] == LTABLE_COLLECTIVE, element("LTABLE", i),
                      LTABLE[i], "be 1 (individual) or 3 (collective)");
        t.table_requests.push_back({RNLOC[i], OGLOC[i], PTLOC[i], FALOC[i], LTABLE[i]});
    }
}

// A group starts at an ampersand that is the first character after blanks and tabs. An ampersand
// later in a line is ordinary text, and an empty line begins no group.
bool begins_group(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '&';
}

}  // namespace

TemperatureGradients read_temperature_gradients() {
    // A gradient left out stays 0, which lies above the limit and so passes.
    TemperatureGradients TG{};
    Reader(UNIT, DEFAULT_FILE).read_group({"METE", {{"TG", TG}}});
    const GroupCheck check("METE");
    for (std::size_t i = 0; i < TG.size(); ++i) {
        // E, F and G are the stable classes, whose air cools with height more slowly than rising air does: a
        // buoyant plume levels off in them by the difference, and the weather report prints each gradient.
        // Compared in 32 bits, in which the limit itself was read.
        check.require(TG[i] > static_cast<float>(-ADIABATIC_LAPSE_RATE), element("TG", static_cast<int>(i)),
                      TG[i], "be above " + number_text(-ADIABATIC_LAPSE_RATE) + ": it is of a stable class");
    }
    return TG;
}

// Fields start at 0, so a variable left out passes as an amount of 0. For the values that must be
// above 0, such as P or YSUBV1, check_fractions then refuses that 0.
PathwayParameters read_pathway_parameters() {
    PathwayParameters p;
    Reader file(UNIT, DEFAULT_FILE);
    read_amounts(
        file,
        {"USAG",
         {{"BRTHRT", p.BRTHRT}, {"DD1", p.DD1}, {"UF", p.UF}, {"UL", p.UL}, {"UM", p.UM}, {"UV", p.UV}}});
    read_amounts(file, {"POOL", {{"DILFAC", p.DILFAC}, {"USEFAC", p.USEFAC}}});
    read_amounts(
        file,
        {"AGDT", {{"FSUBG", p.FSUBG},   {"FSUBL", p.FSUBL},   {"FSUBP", p.FSUBP},   {"FSUBS", p.FSUBS},
                  {"LAMW", p.LAMW},     {"MSUBB", p.MSUBB},   {"P", p.P},           {"QSUBF", p.QSUBF},
                  {"R1", p.R1},         {"R2", p.R2},         {"TAUBEF", p.TAUBEF}, {"TSUBE1", p.TSUBE1},
                  {"TSUBE2", p.TSUBE2}, {"TSUBF", p.TSUBF},   {"TSUBH1", p.TSUBH1}, {"TSUBH2", p.TSUBH2},
                  {"TSUBH3", p.TSUBH3}, {"TSUBH4", p.TSUBH4}, {"TSUBS", p.TSUBS},   {"VSUBM", p.VSUBM},
                  {"YSUBV1", p.YSUBV1}, {"YSUBV2", p.YSUBV2}, {"TSUBB", p.TSUBB}}});
    check_fractions(p);
    return p;
}

// NDIST serves only as the upper limit of JLOC. The location tables come from the one group that
// fits the kind of run, and the other group is neither read nor checked.
TabulatorParameters read_tabulator_parameters(int NDIST, bool is_population_run) {
    Reader file(UNIT, DEFAULT_FILE);
    TabulatorParameters t;
    read_individual(file, NDIST, t);
    read_organs(file, t);
    read_cancer_sites(file, t);
    read_genetic_organs(file, t);
    read_table_requests(file, is_population_run ? "LOCTBLP" : "LOCTBLI", t);
    return t;
}

std::vector<std::string> note_on_data(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::string> note;
    records::Place place{.file = std::string(DEFAULT_FILE)};
    // Stops at the first group without counting its line, so place.record is the number of the
    // note line being checked, from 1. A text that begins with a group gives an empty note, and
    // one without any group is taken whole.
    for (std::string line; std::getline(lines, line) && !begins_group(line);) {
        ++place.record;
        require_no_control_byte(place, 1, "the note on the data", line);
        note.push_back(line);
    }
    return note;
}

// Drops all results and reports only by throwing, so a user with several faults meets them one at
// a time, in this order. A new rule put into one of these readers is applied here too, without
// further change.
void check_default_file(const RunForParameters& run) {
    note_on_data(records::on_unit(UNIT, [] { return platform::read_text_file(DEFAULT_FILE); }));
    read_temperature_gradients();
    read_pathway_parameters();
    read_tabulator_parameters(run.NDIST, run.is_population_run);
}

}  // namespace formats
