/*
 * Passes a run's inputs and wind data to the rules in formats, which decide what is refused.
 */
#include "transport/input/checks.h"

#include "formats/run_input_rules.h"
#include "formats/wind_rules.h"

namespace transport {

void check_run_input(const formats::RunInputs& input) {
    // TRAVEX comes first, so its bad value is the one reported when both have one.
    formats::refuse_bad_value(formats::first_bad_transport_value(input.TRAVEX), input.TRAVEX);
    formats::refuse_bad_value(formats::first_bad_tabulation_value(input.TALMEK), input.TALMEK);
}

void check_wind(std::string_view file, const formats::WindStatistics<float>& wind) {
    formats::refuse_bad_wind(file, wind);
}

}  // namespace transport
