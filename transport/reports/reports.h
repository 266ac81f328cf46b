// The files that TRAVEX writes. Each is replaced whole or not at all; a failure is a records::Failure.
#pragma once

#include "transport/model/air_results.h"
#include "transport/model/exposures.h"

namespace transport {

/// GEN: the values that the run used and, in a radon run, the exposure levels.
void write_general_report(const Run& run, const Exposures& exposures);

/// WEA: the wind statistics and the rest of the weather.
void write_weather_report(const Run& run);

/// CON: the air concentration and deposition of every nuclide, location by location.
void write_concentration_report(const Run& run, const NuclideGrids<ConcentrationRow>& table);

/// CHI: the chi/Q of every location, nuclide by nuclide.
void write_chiq_report(const Run& run, const NuclideGrids<float>& CHIQ_GRID);

/// TRAVEX.TMP, for TALMEK.
void write_intermediate_file(const Run& run, const Exposures& exposures);

/// Removes TRAVEX.TMP, if there is one.
void remove_intermediate_file();

}  // namespace transport
