#include "tabulator/input/run_files.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "formats/bad_input.h"
#include "formats/file_names.h"
#include "formats/run_input_rules.h"
#include "records/reader.h"
#include "tabulator/input/factor_database.h"

namespace tabulator {
namespace {

using formats::BadInput;
using formats::DEFAULT_FILE;
using records::Reader;

constexpr int DEFAULTS_UNIT = 5;

/// The length of the lists of organs, weights and cancer sites.
constexpr int MAX_LISTED = 20;
constexpr int MAX_GENETIC_ORGANS = 3;
constexpr int MAX_LOCATION_TABLES = 10;
/// PLOC is a percentile.
constexpr float MAX_PLOC = 100;

// A block of the factor database has at most two records, and one risk block holds a value more than
// there are cancer sites.
constexpr int MAX_ORGANS = 2 * FACTORS_PER_RECORD;
constexpr int MAX_CANCERS = 2 * FACTORS_PER_RECORD - 1;

// The codes of FALOC, LTABLE and PTLOC. In PTLOC and PATH, 1 to 4 are the single pathways.
constexpr int FALOC_DOSE = 1;
constexpr int FALOC_RISK = 2;
constexpr int LTABLE_INDIVIDUAL = 1;
constexpr int LTABLE_COLLECTIVE = 3;
constexpr int PTLOC_EXTERNAL = 6;
constexpr int PTLOC_ALL = 7;

/// What an element of PATH holds until the group assigns it.
constexpr std::int16_t PATH_NOT_GIVEN = std::numeric_limits<std::int16_t>::min();

void require_within(std::string_view item, int value, int least, int most) {
    formats::require_within(DEFAULT_FILE, item, value, least, most);
}

template <std::size_t N>
std::vector<Name> first_names(const std::array<Name, N>& names, int count) {
    return {names.begin(), names.begin() + count};
}

/// The single pathway with that code (from 1), or `otherwise` for the codes beyond them.
PathwaySet pathway_or(int code, PathwaySet otherwise) {
    return code <= std::ssize(PATHWAYS) ? only(PATHWAYS[code - 1]) : otherwise;
}

PathwaySet table_pathways(int PTLOC) {
    switch (PTLOC) {
        case PTLOC_EXTERNAL: return EXTERNAL_PATHWAYS;
        case PTLOC_ALL: return ALL_PATHWAYS;
        default: return pathway_or(PTLOC, INTERNAL_PATHWAYS);
    }
}

void read_individual(Reader& file, int NDIST, Settings& settings) {
    std::int16_t ILOC = 0;
    std::int16_t JLOC = 0;
    float PLOC = 0;
    float GSCFAC = 0;
    file.read_group({"INPUT", {{"ILOC", ILOC}, {"JLOC", JLOC}, {"PLOC", PLOC}, {"GSCFAC", GSCFAC}}});
    if (ILOC != 0 || JLOC != 0) {
        require_within("ILOC", ILOC, 1, formats::NUM_DIRECTIONS);
        require_within("JLOC", JLOC, 1, NDIST);
        settings.given_location = {ILOC - 1, JLOC - 1};
    } else if (!(PLOC >= 0 && PLOC <= MAX_PLOC)) {
        throw BadInput(DEFAULT_FILE, "PLOC", PLOC,
                       "be 0 to 100: it is the percentile that picks the location");
    }
    settings.PLOC = PLOC;
    settings.GSCFAC = GSCFAC;
}

/// Spreads each weight over the pathways that its PATH names.
std::vector<PerPathway<double>> ORGAN_WEIGHTING_FACTORS(int NR_ORG_WTS, std::span<const float> ORG_WTS,
                                                        std::span<const std::int16_t> PATH) {
    std::vector<PerPathway<double>> weights(NR_ORG_WTS);
    for (int i = 0; i < NR_ORG_WTS; ++i) {
        const bool has_path = PATH[i] != PATH_NOT_GIVEN;
        if (!has_path && ORG_WTS[i] == 0) {
            continue;  // an omitted weight is 0 on every pathway, and so needs none
        }
        if (PATH[i] < 1) {
            throw BadInput(DEFAULT_FILE, "PATH(" + std::to_string(i + 1) + ")", has_path ? PATH[i] : 0,
                           "be at least 1");
        }
        for (const Pathway q : PATHWAYS) {
            weights[i][q] = pathway_or(PATH[i], ALL_PATHWAYS)[q] ? ORG_WTS[i] : 0;
        }
    }
    return weights;
}

void read_organs(Reader& file, Settings& settings) {
    std::int16_t NR_ORGNS = 0;
    std::int16_t NR_ORG_WTS = 0;
    std::array<Name, MAX_LISTED> ORGN;
    std::array<std::int16_t, MAX_LISTED> PATH{};
    PATH.fill(PATH_NOT_GIVEN);
    std::array<float, MAX_LISTED> ORG_WTS{};
    file.read_group({"ORGAN",
                     {{"NR_ORGNS", NR_ORGNS},
                      {"ORGN", ORGN},
                      {"NR_ORG_WTS", NR_ORG_WTS},
                      {"PATH", PATH},
                      {"ORG_WTS", ORG_WTS}}});
    require_within("NR_ORGNS", NR_ORGNS, 0, MAX_ORGANS);
    require_within("NR_ORG_WTS", NR_ORG_WTS, 0, MAX_LISTED);
    settings.ORGN = first_names(ORGN, NR_ORGNS);
    settings.ORGAN_WEIGHTS = ORGAN_WEIGHTING_FACTORS(NR_ORG_WTS, ORG_WTS, PATH);
    settings.ORGAN_WEIGHTS.resize(NR_ORGNS);  // an organ without a weight counts for nothing
}

void read_cancer_sites(Reader& file, Settings& settings) {
    std::int16_t NR_CANCERS = 0;
    std::array<Name, MAX_LISTED> CANC;
    file.read_group({"CANCER", {{"NR_CANCERS", NR_CANCERS}, {"CANC", CANC}}});
    require_within("NR_CANCERS", NR_CANCERS, 0, MAX_CANCERS);
    if (NR_CANCERS == FACTORS_PER_RECORD) {
        throw BadInput(DEFAULT_FILE, "NR_CANCERS", NR_CANCERS,
                       "be fewer or more: the factor database cannot hold that number");
    }
    settings.CANC = first_names(CANC, NR_CANCERS);
}

void read_genetic_organs(Reader& file, Settings& settings) {
    std::int16_t NR_GENETICS = 0;
    std::array<Name, MAX_GENETIC_ORGANS> GEN_ORGNS;
    float REPPER = 0;  // no result depends on it
    file.read_group({"GENTIC", {{"NR_GENETICS", NR_GENETICS}, {"GEN_ORGNS", GEN_ORGNS}, {"REPPER", REPPER}}});
    require_within("NR_GENETICS", NR_GENETICS, 0, MAX_GENETIC_ORGANS);
    settings.GEN_ORGNS = first_names(GEN_ORGNS, NR_GENETICS);
    settings.genetic_risk_name = GEN_ORGNS.back();
}

std::vector<TableRequest> read_table_requests(Reader& file, std::string_view group) {
    int NTLOC = 0;
    std::array<Name, MAX_LOCATION_TABLES> RNLOC;
    std::array<Name, MAX_LOCATION_TABLES> OGLOC;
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
    require_within("NTLOC", NTLOC, 0, MAX_LOCATION_TABLES);

    std::vector<TableRequest> requests;
    for (int i = 0; i < NTLOC; ++i) {
        if (PTLOC[i] >= 1 && (FALOC[i] == FALOC_DOSE || FALOC[i] == FALOC_RISK) &&
            (LTABLE[i] == LTABLE_INDIVIDUAL || LTABLE[i] == LTABLE_COLLECTIVE)) {
            requests.push_back({RNLOC[i], OGLOC[i], table_pathways(PTLOC[i]),
                                FALOC[i] == FALOC_DOSE ? Quantity::dose : Quantity::risk,
                                LTABLE[i] == LTABLE_INDIVIDUAL ? Scope::individual : Scope::collective});
        }
    }
    return requests;
}

}  // namespace

formats::RunInput READ_INPUT() {
    formats::RunInput run = formats::read_run_input(formats::ReadFor::TALMEK);
    formats::refuse_bad_value(formats::first_bad_tabulation_value(run), run);
    return run;
}

Settings read_settings(const formats::RunInput& run) {
    Reader file(DEFAULTS_UNIT, DEFAULT_FILE);
    Settings settings;
    read_individual(file, run.NDIST(), settings);
    read_organs(file, settings);
    read_cancer_sites(file, settings);
    read_genetic_organs(file, settings);
    settings.table_requests = read_table_requests(file, run.is_population_run() ? "LOCTBLP" : "LOCTBLI");
    return settings;
}

}  // namespace tabulator
