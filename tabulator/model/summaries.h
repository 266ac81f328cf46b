// Doses and risks of the individual and of the population. Both are one sum of factor x location value,
// grouped in three ways.
#pragma once

#include <string>
#include <vector>

#include "tabulator/model/assessment.h"
#include "tabulator/model/location_risks.h"

namespace tabulator {

/// One quantity, for the individual and for the population. The latter means nothing in individual runs.
struct Figures {
    double individual = 0;
    double collective = 0;
};

struct SummaryLine {
    std::string label;
    Figures figures;
};

/// Its last line is the one that stands for the whole: TOTAL, or the last organ.
using SummaryTable = std::vector<SummaryLine>;

struct Summary {
    SummaryTable by_row;      ///< by organ or by cancer site
    SummaryTable by_pathway;  ///< the four, then INTERNAL, EXTERNAL and TOTAL
    SummaryTable by_nuclide;
};

/// In mrem/y and person-rem/y. By pathway and by nuclide it is the organ-weighted dose.
struct Doses : Summary {
    Figures working_level;

    /// The individual's dose to the last organ, or 0 without organs.
    double effective_dose() const { return by_row.empty() ? 0 : by_row.back().figures.individual; }
};

/// The individual's lifetime fatal cancer risk, and the population's deaths per year.
struct Risks : Summary {
    Figures radon_progeny;  ///< which the three tables leave out
    Figures all_exposures;
    SummaryTable genetic_by_pathway;  ///< person-rem/y
};

Doses sum_doses(const Assessment& assessment, const Individual& individual);
Risks sum_risks(const Assessment& assessment, const Individual& individual);

}  // namespace tabulator
