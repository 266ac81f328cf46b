/*
 * Reads the two descriptions of a run and turns the codes of the second into the types that the
 * model works with. Pathway codes become sets, a location counted from 1 becomes indices from 0,
 * and organ weights become a table by organ and pathway. READ_INPUT comes first, for read_settings
 * needs the run's number of distances and whether it is a population run.
 */
#include "tabulator/input/run_files.h"

#include "formats/default_file.h"
#include "formats/run_input_rules.h"

namespace tabulator {
namespace {

/// The single pathway with that code (from 1), or `otherwise` for the codes beyond them.
PathwaySet pathway_or(int code, PathwaySet otherwise) {
    // The code has to be 1 or more, as code 1 picks PATHWAYS[0].
    return code <= std::ssize(PATHWAYS) ? only(PATHWAYS[code - 1]) : otherwise;
}

// The two named codes are caught first; a code beyond the single pathways that is neither of them
// gives the internal pathways.
PathwaySet table_pathways(int PTLOC) {
    switch (PTLOC) {
        case formats::PTLOC_EXTERNAL: return EXTERNAL_PATHWAYS;
        case formats::PTLOC_ALL: return ALL_PATHWAYS;
        default: return pathway_or(PTLOC, INTERNAL_PATHWAYS);
    }
}

/// Spreads each weight over the pathways that its PATH names. An organ without a weight counts for nothing.
std::vector<PerPathway<double>> ORGAN_WEIGHTING_FACTORS(const formats::TabulatorParameters& parameters) {
    std::vector<PerPathway<double>> weights(parameters.ORGN.size());
    for (std::size_t i = 0; i < parameters.weights.size(); ++i) {
        const formats::OrganWeight& weight = parameters.weights[i];
        for (const Pathway q : PATHWAYS) {
            // Weight i belongs to organ i of ORGN. A weight of 0.12 with PATH 1 puts 0.12 on the
            // first pathway and 0 on the others; a PATH beyond the single pathways puts it on all
            // of them.
            weights[i][q] = pathway_or(weight.PATH, ALL_PATHWAYS)[q] ? weight.ORG_WTS : 0;
        }
    }
    return weights;
}

TableRequest table_request(const formats::TableRequest& request) {
    return {request.RNLOC, request.OGLOC, table_pathways(request.PTLOC),
            request.FALOC == formats::FALOC_DOSE ? Quantity::dose : Quantity::risk,
            request.LTABLE == formats::LTABLE_INDIVIDUAL ? Scope::individual : Scope::collective};
}

}  // namespace

formats::RunInput READ_INPUT() {
    formats::RunInput run = formats::read_run_input(formats::ReadFor::TALMEK);
    formats::refuse_bad_value(formats::first_bad_tabulation_value(run), run);
    return run;
}

Settings read_settings(const formats::RunInput& run) {
    const formats::TabulatorParameters parameters =
        formats::read_tabulator_parameters(run.NDIST(), run.is_population_run());
    Settings settings;
    // An ILOC of 0 leaves given_location empty, and CHLOC then picks the location by PLOC. ILOC 3
    // with JLOC 2 is stored as {2, 1}.
    if (parameters.ILOC != 0) {
        settings.given_location = {parameters.ILOC - 1, parameters.JLOC - 1};
    }
    settings.PLOC = parameters.PLOC;
    settings.GSCFAC = parameters.GSCFAC;
    settings.ORGN = parameters.ORGN;
    settings.CANC = parameters.CANC;
    settings.GEN_ORGNS = parameters.GEN_ORGNS;
    settings.genetic_risk_name = parameters.genetic_risk_name;
    settings.ORGAN_WEIGHTS = ORGAN_WEIGHTING_FACTORS(parameters);
    for (const formats::TableRequest& request : parameters.table_requests) {
        settings.table_requests.push_back(table_request(request));
    }
    return settings;
}

}  // namespace tabulator
