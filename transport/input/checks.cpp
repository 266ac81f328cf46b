#include "transport/input/checks.h"

#include <string>

#include "formats/intermediate_file.h"
#include "formats/run_input_rules.h"
#include "transport/input/default_file.h"
#include "transport/input/value_check.h"
#include "transport/model/plume_rise.h"

namespace transport {
namespace {

/// As people count: from 1.
std::string number(std::size_t index) {
    return std::to_string(index + 1);
}

std::string of_class(Stability stability) {
    return std::string(" of class ") + static_cast<char>('A' + index(stability));
}

}  // namespace

void check_run_input(const formats::RunInputs& input) {
    formats::refuse_bad_value(formats::first_bad_transport_value(input.TRAVEX), input.TRAVEX);
    formats::refuse_bad_value(formats::first_bad_tabulation_value(input.TALMEK), input.TALMEK);
}

void check_wind(std::string_view file, const formats::WindStatistics<float>& wind) {
    ValueCheck(file).not_negative("AVGSPD", wind.AVGSPD);
    for (int sector = 0; sector < NUM_DIRECTIONS; ++sector) {
        const std::string_view label = formats::DIRECTION_LABELS[sector];
        const std::string toward = " toward " + std::string(label.substr(label.find_first_not_of(' ')));
        ValueCheck(file, toward).not_negative("DIRFRQ", wind.DIRFRQ[sector]);
        for (const Stability stability : STABILITY_CLASSES) {
            const ValueCheck check(file, of_class(stability) + toward);
            const float frequency = wind.STBFRQ[index(stability)][sector];
            check.not_negative("STBFRQ", frequency);
            const auto check_speed = [&](std::string_view item, float speed) {
                check.not_negative(item, speed);
                check.require(speed > 0 || frequency == 0, item, speed, "be above 0 in a class that occurs");
            };
            check_speed("HARSPD", wind.HARSPD[index(stability)][sector]);
            check_speed("ARISPD", wind.ARISPD[index(stability)][sector]);
        }
    }
}

void check_temperature_gradients(const Run& run) {
    if (run.input.PLUME_RISE_TYPE != formats::PlumeRiseType::buoyant) {
        return;
    }
    for (const Condition& condition : weather_conditions(run.wind)) {
        if (is_stable(condition.stability)) {
            const std::size_t i = stable_index(condition.stability);
            // Compared in 32 bits, in which the limit itself was read.
            ValueCheck(DEFAULT_FILE)
                .require(run.TG[i] > static_cast<float>(-ADIABATIC_LAPSE_RATE), "TG(" + number(i) + ")",
                         run.TG[i],
                         "be above " + formats::number_text(-ADIABATIC_LAPSE_RATE) + " for a buoyant plume");
        }
    }
}

}  // namespace transport
