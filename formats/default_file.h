// DEFAULT.DAT, the model's parameters for every dataset of the root, and the rules on them. The file is read
// by default, TRAVEX and TALMEK, and checked by KESTA's Execute, so that every rule lives here once and a run
// is refused before its first program starts, or at the latest before a report is touched.
//
// Every function reads DEFAULT.DAT in the current directory and throws records::Failure for what cannot be
// read, or formats::BadInput, whose place names the file and the group, for a value that cannot be.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/text.h"

namespace formats {

/// The vertical temperature gradients of the stable classes E, F and G, K/m: the group METE.
using TemperatureGradients = std::array<float, 3>;

/// How fast rising air cools, K/m. Air is stable only where its temperature falls more slowly with height.
inline constexpr double ADIABATIC_LAPSE_RATE = 0.0098;

/// How people, crops and cattle live: the groups USAG, POOL and AGDT. A variable left out is 0.
struct PathwayParameters {
    float BRTHRT = 0;  ///< breathing rate, cm3/h
    float DD1 = 0;     ///< fraction of the activity that stays on washed vegetables
    float UF = 0;      ///< meat eaten, kg/y
    float UL = 0;      ///< leafy vegetables eaten, kg/y
    float UM = 0;      ///< milk drunk, L/y
    float UV = 0;      ///< produce eaten, kg/y

    float DILFAC = 0;  ///< dilution factor for water, cm; only printed
    float USEFAC = 0;  ///< fraction of the time spent swimming; only printed

    float FSUBG = 0;   ///< fraction of the produce that is grown in the garden of interest
    float FSUBL = 0;   ///< the same for leafy vegetables
    float FSUBP = 0;   ///< fraction of the year in which cattle graze
    float FSUBS = 0;   ///< fraction of their feed that is then pasture grass
    float LAMW = 0;    ///< removal from leaves by weathering, per hour
    float MSUBB = 0;   ///< muscle of an animal at slaughter, kg
    float P = 0;       ///< dry soil of the plow layer, kg/m2
    float QSUBF = 0;   ///< dry feed eaten by an animal, kg/day
    float R1 = 0;      ///< fraction of the deposition that pasture intercepts
    float R2 = 0;      ///< the same for vegetables
    float TAUBEF = 0;  ///< fraction of the herd slaughtered, per day
    float TSUBE1 = 0;  ///< exposure of pasture grass while it grows, h
    float TSUBE2 = 0;  ///< the same for vegetables
    float TSUBF = 0;   ///< from feed through milk to people, days
    float TSUBH1 = 0;  ///< delay before pasture grass is eaten, h
    float TSUBH2 = 0;  ///< the same for stored feed
    float TSUBH3 = 0;  ///< the same for leafy vegetables
    float TSUBH4 = 0;  ///< the same for produce
    float TSUBS = 0;   ///< from slaughter to the table, days
    float VSUBM = 0;   ///< milk of one cow, L/day
    float YSUBV1 = 0;  ///< yield of pasture, kg/m2
    float YSUBV2 = 0;  ///< yield of vegetables, kg/m2
    float TSUBB = 0;   ///< time for which activity builds up in the soil, years
};

/// An organ, a cancer site, a genetic organ or a nuclide, as the groups name them.
using ParameterName = records::Text<8>;

/// The code of PATH that stands for all four pathways; 1 to 4 are one each.
inline constexpr int PATH_ALL = 5;

/// The codes of the location tables' requests.
inline constexpr int PTLOC_EXTERNAL = 6;  ///< air immersion and ground; 5 is ingestion and inhalation
inline constexpr int PTLOC_ALL = 7;
inline constexpr int FALOC_DOSE = 1;
inline constexpr int FALOC_RISK = 2;
inline constexpr int LTABLE_INDIVIDUAL = 1;
inline constexpr int LTABLE_COLLECTIVE = 3;

/// A weight of an organ in the effective dose.
struct OrganWeight {
    float ORG_WTS = 0;
    int PATH = PATH_ALL;  ///< 1 to 5
};

/// A location table of the summary.
struct TableRequest {
    ParameterName RNLOC;    ///< a nuclide, or SUM, WORKLEVL or WLSUM
    ParameterName OGLOC;    ///< an organ, a cancer site or SUM
    int PTLOC = PTLOC_ALL;  ///< 8 and above are 5
    int FALOC = FALOC_DOSE;
    int LTABLE = LTABLE_INDIVIDUAL;
};

/// The tabulator's groups INPUT, ORGAN, CANCER, GENTIC and LOCTBLP or LOCTBLI, as far as their counts go.
struct TabulatorParameters {
    int ILOC = 0;  ///< direction of the individual, from 1; 0, with JLOC 0, lets PLOC choose
    int JLOC = 0;  ///< distance of the individual, from 1
    float PLOC = 0;
    float GSCFAC = 0;

    std::vector<ParameterName> ORGN;   ///< NR_ORGNS of them
    std::vector<OrganWeight> weights;  ///< NR_ORG_WTS of them, for the first organs
    std::vector<ParameterName> CANC;
    std::vector<ParameterName> GEN_ORGNS;
    ParameterName genetic_risk_name;  ///< the third of GEN_ORGNS, even when fewer are in use
    std::vector<TableRequest> table_requests;
};

TemperatureGradients read_temperature_gradients();

PathwayParameters read_pathway_parameters();

/// For a run with `NDIST` distances: a population run reads LOCTBLP, an individual one LOCTBLI.
TabulatorParameters read_tabulator_parameters(int NDIST, bool is_population_run);

/// The lines of `text`, DEFAULT.DAT's, before its first group: the note on the data that closes every
/// synopsis's front page. A control byte among them would reach the report.
std::vector<std::string> note_on_data(const std::string& text);

/// What of a run the rules on DEFAULT.DAT depend on.
struct RunForParameters {
    int NDIST = 0;
    bool is_population_run = false;
};

/// Every rule that default, TRAVEX and TALMEK apply to DEFAULT.DAT, for that run.
void check_default_file(const RunForParameters& run);

}  // namespace formats
