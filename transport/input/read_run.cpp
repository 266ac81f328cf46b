/*
 * Builds the Run in one pass over its files: the defaults first, then the run input, which names
 * the wind and population files and lists the nuclides to look up. A failure on the way throws, so
 * no half-filled Run gets out.
 */
#include "transport/input/read_run.h"

#include <utility>

#include "formats/default_file.h"
#include "formats/factor_database.h"
#include "transport/input/checks.h"
#include "transport/input/reference_tables.h"

namespace transport {

Run read_run() {
    constexpr int POPULATION_UNIT = 28;
    Run run{.TG = formats::read_temperature_gradients(), .parameters = formats::read_pathway_parameters()};

    formats::RunInputs input = formats::read_run_input_as_both();
    check_run_input(input);
    // TALMEK's groups and factor database too, since TRAVEX deletes TALMEK's reports with its own.
    const formats::TabulatorParameters tabulation =
        formats::read_tabulator_parameters(input.TALMEK.NDIST(), input.TALMEK.is_population_run());
    formats::check_factor_database(input.TALMEK, formats::block_counts(tabulation));
    run.input = std::move(input.TRAVEX);
    // Bound to run.input, as the TRAVEX part of input has just been moved from.
    const formats::RunTexts& texts = run.input.texts;

    run.wind = formats::read_wind_file(texts.WIND_FILE.trimmed());
    check_wind(texts.WIND_FILE.trimmed(), run.wind);

    if (run.input.is_population_run()) {
        run.population =
            formats::read_population_file(POPULATION_UNIT, texts.POP_FILE.trimmed(), run.input.NDIST());
    }
    run.REFA_TABLE = read_depletion_table();
    run.constants = read_nuclide_constants(run.input.nuclides);
    // Needs the constants that the line before has read for the same nuclides.
    run.PLUME_LAMBDA = plume_decay_constants(run.input.nuclides, run.constants);
    return run;
}

}  // namespace transport
