#include "transport/input/checks.h"

#include <string>

#include "formats/intermediate_file.h"
#include "formats/run_input_rules.h"
#include "formats/wind_rules.h"
#include "transport/input/value_check.h"
#include "transport/model/plume_rise.h"

namespace transport {
namespace {

/// Where the gradients stand.
constexpr std::string_view METE = "DEFAULT.DAT, group METE";

/// As people count: from 1.
std::string number(std::size_t index) {
    return std::to_string(index + 1);
}

}  // namespace

void check_run_input(const formats::RunInputs& input) {
    formats::refuse_bad_value(formats::first_bad_transport_value(input.TRAVEX), input.TRAVEX);
    formats::refuse_bad_value(formats::first_bad_tabulation_value(input.TALMEK), input.TALMEK);
}

void check_wind(std::string_view file, const formats::WindStatistics<float>& wind) {
    formats::refuse_bad_wind(file, wind);
}

void check_temperature_gradients(const Run& run) {
    if (run.input.PLUME_RISE_TYPE != formats::PlumeRiseType::buoyant) {
        return;
    }
    for (const Condition& condition : weather_conditions(run.wind)) {
        if (is_stable(condition.stability)) {
            const std::size_t i = stable_index(condition.stability);
            // Compared in 32 bits, in which the limit itself was read.
            ValueCheck(METE).require(
                run.TG[i] > static_cast<float>(-ADIABATIC_LAPSE_RATE), "TG(" + number(i) + ")", run.TG[i],
                "be above " + formats::number_text(-ADIABATIC_LAPSE_RATE) + " for a buoyant plume");
        }
    }
}

}  // namespace transport
