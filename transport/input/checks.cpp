#include "transport/input/checks.h"

#include <string>

#include "formats/intermediate_file.h"
#include "transport/input/default_file.h"
#include "transport/input/value_check.h"
#include "transport/model/plume_rise.h"

namespace transport {
namespace {

using formats::RUN_INPUT_FILE;

/// As people count: from 1.
std::string number(std::size_t index) {
    return std::to_string(index + 1);
}

std::string of_class(Stability stability) {
    return std::string(" of class ") + static_cast<char>('A' + index(stability));
}

void check_source(const formats::Source& source, std::size_t s) {
    const ValueCheck check(RUN_INPUT_FILE, " of source " + number(s));
    check.not_negative("HEIGHT", source.HEIGHT);
    check.not_negative("DIAMETER", source.DIAMETER);
    check.not_negative("SOURCE_AREA", source.SOURCE_AREA);
    check.not_negative("EXIT_VELOCITY", source.EXIT_VELOCITY);
    check.not_negative("HEAT_RELEASE", source.HEAT_RELEASE);
}

void check_nuclide(const formats::Nuclide& nuclide) {
    const ValueCheck check(RUN_INPUT_FILE, " of " + std::string(nuclide.NUC_NAME.trimmed()));
    check.not_negative("PARTICLE_SIZE", nuclide.PARTICLE_SIZE);
    check.not_negative("GI_INH", nuclide.GI_INH);
    check.not_negative("GI_ING", nuclide.GI_ING);
    check.not_negative("SURFACE_DECAY", nuclide.SURFACE_DECAY);
    for (std::size_t s = 0; s < nuclide.RELEASE_RATE.size(); ++s) {
        check.not_negative("RELEASE_RATE(" + number(s) + ")", nuclide.RELEASE_RATE[s]);
    }
    check.not_negative("SC", nuclide.SC);
    check.not_negative("VD", nuclide.VD);
    check.not_negative("VG", nuclide.VG);
    for (std::size_t i = 0; i < nuclide.parents.size(); ++i) {
        check.not_negative("F" + number(i), nuclide.parents[i].ingrowth_factor);
    }
}

void check_fractions(const formats::FoodFractions& fractions, const std::string& food) {
    const ValueCheck check(RUN_INPUT_FILE, " of " + food);
    check.not_negative("FRAC_HOME", fractions.FRAC_HOME);
    check.not_negative("FRAC_AREA", fractions.FRAC_AREA);
    check.not_negative("FRAC_IMPORTED", fractions.FRAC_IMPORTED);
}

void check_food(const formats::FoodData& food) {
    check_fractions(food.vegetables, "vegetables");
    check_fractions(food.milk, "milk");
    check_fractions(food.meat, "meat");
    const ValueCheck check(RUN_INPUT_FILE);
    check.not_negative("BEEF_DENSITY", food.BEEF_DENSITY);
    check.not_negative("MILK_DENSITY", food.MILK_DENSITY);
    check.not_negative("VEG_FRACTION", food.VEG_FRACTION);
}

}  // namespace

void check_run_input(const formats::RunInput& input) {
    const ValueCheck check(RUN_INPUT_FILE);
    for (std::size_t ring = 0; ring < input.DIST.size(); ++ring) {
        check.positive("DIST(" + number(ring) + ")", input.DIST[ring]);
    }
    // A new user's mistake, for KESTA writes 0 for a blank field.
    check.require(input.LID_HEIGHT > 0, "LID_HEIGHT", input.LID_HEIGHT,
                  "be above 0: enter the height of lid on the METEOROLOGICAL DATA screen");
    check.positive("TEMPERATURE", input.TEMPERATURE);
    check.not_negative("PRECIPITATION", input.PRECIPITATION);
    for (std::size_t s = 0; s < input.sources.size(); ++s) {
        check_source(input.sources[s], s);
    }
    for (const Stability stability : STABILITY_CLASSES) {
        check.not_negative("FIXED_RISE" + of_class(stability), input.FIXED_RISE[index(stability)]);
    }
    const bool is_radon_alone = input.NNUC() == 1 && input.nuclides.front().NUC_NAME == formats::RADON;
    check.require(!input.RADON_RUN || is_radon_alone, "RADON_RUN", 1,
                  "be 0 unless RN-222 is the only nuclide");
    for (const formats::Nuclide& nuclide : input.nuclides) {
        check_nuclide(nuclide);
    }
    check_food(input.food);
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
