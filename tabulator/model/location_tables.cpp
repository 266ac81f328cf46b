#include "tabulator/model/location_tables.h"

#include <algorithm>

namespace tabulator {
namespace {

// The keywords of a request.
constexpr Name SUM = "SUM";            // all nuclides; the last row
constexpr Name WORKLEVL = "WORKLEVL";  // the radon progeny alone
constexpr Name WLSUM = "WLSUM";        // the radon progeny and all nuclides

/// Radon progeny act on the lung, and so count for it and for the whole body only.
bool is_reached_by_radon(const Name& OGLOC) {
    return OGLOC == SUM || OGLOC == "PULMNARY" || OGLOC == "BODY EQ.";
}

/// Takes a sum over people to the unit of a collective table: person-rem/y or deaths/y.
double unit_factor(const TableRequest& request) {
    if (request.scope == Scope::individual) {
        return 1;
    }
    return request.quantity == Quantity::risk ? 1 / LIFETIME : REM_PER_MREM;
}

const FactorRow* find_row(const FactorSet& rows, const Name& OGLOC) {
    if (OGLOC == SUM) {
        return rows.empty() ? nullptr : &rows.back();
    }
    const auto row = std::ranges::find(rows, OGLOC, &FactorRow::name);
    return row == rows.end() ? nullptr : &*row;
}

bool selects(const Name& RNLOC, const formats::Nuclide& nuclide) {
    return RNLOC == SUM || RNLOC == WLSUM || RNLOC == nuclide.NUC_NAME;
}

/// What the nuclides and pathways of the request give with the factors of `row`.
Grid nuclide_values(const Assessment& assessment, const TableRequest& request, const FactorRow& row) {
    const auto& [run, settings, factors, values] = assessment;
    NuclideValues selected(run.NNUC());
    for (int n = 0; n < run.NNUC(); ++n) {
        for (const Pathway q : PATHWAYS) {
            if (selects(request.RNLOC, run.nuclides[n]) && request.pathways[q]) {
                selected[n][q] = row.factors[n][q];
            }
        }
    }
    const PerPathway<double> constants = request.quantity == Quantity::risk
                                             ? RISK_PATH_CONST(settings.GSCFAC)
                                             : DOSE_PATH_CONST(settings.GSCFAC);
    return sum_by_location(values, selected, scaled(constants, unit_factor(request)));
}

/// What a working level counts for in the table. A dose table shows the working levels themselves.
double working_level_factor(const TableRequest& request, double RNRISK) {
    if ((request.RNLOC != WORKLEVL && request.RNLOC != WLSUM) || !is_reached_by_radon(request.OGLOC)) {
        return 0;
    }
    return request.quantity == Quantity::risk ? RNRISK * unit_factor(request) : 1;
}

void divide_among_people(Grid& TBL, const Grid& POP_GRID) {
    for (int index = 0; index < TBL.NLOC(); ++index) {
        TBL[index] = POP_GRID[index] != 0 ? TBL[index] / POP_GRID[index] : 0;
    }
}

/// Adds the table of one request to `result`, or the reason why there is none.
void LOCTAB(const Assessment& assessment, const TableRequest& request, const FactorSet& rows,
            LocationTables& result) {
    Grid TBL(assessment.run.NDIST());
    if (request.RNLOC != WORKLEVL) {
        const auto is_selected = [&](const formats::Nuclide& nuclide) {
            return selects(request.RNLOC, nuclide);
        };
        if (std::ranges::none_of(assessment.run.nuclides, is_selected)) {
            result.skipped.push_back({SkippedTable::Unknown::nuclide, request.RNLOC});
            return;
        }
        const FactorRow* row = find_row(rows, request.OGLOC);
        if (row == nullptr) {
            result.skipped.push_back({SkippedTable::Unknown::row, request.OGLOC});
            return;
        }
        TBL = nuclide_values(assessment, request, *row);
    }
    TBL.add(working_level_factor(request, assessment.factors.RNRISK), assessment.values.WL);
    if (request.scope == Scope::individual) {
        divide_among_people(TBL, assessment.values.POP_GRID);
    }
    result.tables.push_back({request.quantity, request.scope, TBL});
}

/// The individual requests, then in population runs the collective ones.
std::vector<TableRequest> requests_for(const Assessment& assessment, Quantity quantity) {
    std::vector<TableRequest> requests;
    for (const Scope scope : {Scope::individual, Scope::collective}) {
        for (const TableRequest& request : assessment.settings.table_requests) {
            if (request.quantity == quantity && request.scope == scope &&
                (scope == Scope::individual || assessment.run.is_population_run())) {
                requests.push_back(request);
            }
        }
    }
    return requests;
}

void PREPDR(const Assessment& assessment, LocationTables& result) {
    FactorSet organs = assessment.factors.DRCF;
    organs.push_back(weighted_dose_row(assessment.factors, assessment.settings));
    for (TableRequest request : requests_for(assessment, Quantity::dose)) {
        if (request.RNLOC == WLSUM) {
            continue;  // working levels and doses cannot be added
        }
        LOCTAB(assessment, request, organs, result);
        if (assessment.run.GENETIC_EFFECTS && assessment.factors.has_genetic_effects() &&
            request.scope == Scope::collective && request.RNLOC != WORKLEVL) {
            request.quantity = Quantity::genetic_dose;
            LOCTAB(assessment, request, assessment.factors.GEN_DRCF, result);
        }
    }
}

void PREPHR(const Assessment& assessment, LocationTables& result) {
    FactorSet sites = assessment.factors.RISK1;
    sites.push_back(total_risk_row(assessment.factors));
    for (const TableRequest& request : requests_for(assessment, Quantity::risk)) {
        LOCTAB(assessment, request, sites, result);
    }
}

}  // namespace

LocationTables location_tables(const Assessment& assessment) {
    LocationTables result;
    if (!assessment.factors.DRCF.empty()) {
        PREPDR(assessment, result);
    }
    PREPHR(assessment, result);
    return result;
}

}  // namespace tabulator
