/*
 * Finds the height of a plume's axis by adding a rise to the height of its source. The run's rise
 * type selects the formula, and only the buoyant one depends on the distance. The buoyant and
 * momentum formulas both divide by the wind speed `u_a`, so it must not be 0.
 */
#include "transport/model/plume_rise.h"

#include <algorithm>
#include <cmath>

namespace transport {
namespace {

constexpr double GRAVITY = 9.80665;                // m/s2
constexpr double BUOYANCY_FLUX_PER_HEAT = 3.7E-5;  // m4/s3 per cal/s

// The coefficients of the rise formulas.
constexpr double CLIMB_COEFFICIENT = 1.6;
constexpr double STACK_HEIGHTS_TO_LEVEL_OFF = 10;
constexpr double STABLE_LEVEL_OFF_COEFFICIENT = 2.4;
constexpr double STABLE_RISE_COEFFICIENT = 2.9;
constexpr double MOMENTUM_COEFFICIENT = 1.5;

double cube_root(double value) {
    constexpr double ONE_THIRD = 0.3333333;
    return std::pow(value, ONE_THIRD);
}

/// A warm plume climbs with the two-thirds power of the distance until it levels off.
double buoyant_rise(const Run& run, const formats::Source& source, const Condition& condition,
                    double distance) {
    const double flux = BUOYANCY_FLUX_PER_HEAT * source.HEAT_RELEASE;
    const double u_a = condition.u_a;
    // The cube root of x squared gives the two-thirds power: eight times the distance means four
    // times the rise.
    const auto climb = [&](double x) { return CLIMB_COEFFICIENT / u_a * cube_root(flux * x * x); };
    if (!is_stable(condition.stability)) {
        // A source 50 m high stops climbing at 500 m. One at ground level gets no buoyant rise, as
        // its climb ends at distance 0.
        return climb(std::min(distance, STACK_HEIGHTS_TO_LEVEL_OFF * source.HEIGHT));
    }
    const double gradient = run.TG[stable_index(condition.stability)];
    // Must be positive, since its square root and its reciprocal are used below; the gradient
    // therefore has to lie above minus the lapse rate.
    const double stability_parameter = GRAVITY / run.input.TEMPERATURE * (gradient + ADIABATIC_LAPSE_RATE);
    if (distance <= STABLE_LEVEL_OFF_COEFFICIENT * u_a / std::sqrt(stability_parameter)) {
        return climb(distance);
    }
    // Nearly continuous with the climb: at the level-off distance that formula gives 1.6 *
    // 2.4^(2/3), about 2.87, times the same cube root.
    return STABLE_RISE_COEFFICIENT * cube_root(flux / (u_a * stability_parameter));
}

double plume_rise(const Run& run, const formats::Source& source, const Condition& condition,
                  double distance) {
    switch (run.input.PLUME_RISE_TYPE) {
        case formats::PlumeRiseType::buoyant: return buoyant_rise(run, source, condition, distance);
        case formats::PlumeRiseType::momentum:
            return MOMENTUM_COEFFICIENT * source.EXIT_VELOCITY * source.DIAMETER / condition.u_a;
        case formats::PlumeRiseType::fixed:
        // Both types leave the switch for the table of rises by stability class.
        case formats::PlumeRiseType::zero: break;
    }
    return run.input.FIXED_RISE[index(condition.stability)];  // all 0 for a zero rise
}

}  // namespace

double effective_height(const Run& run, const formats::Source& source, const Condition& condition,
                        double distance) {
    return source.HEIGHT + plume_rise(run, source, condition, distance);
}

}  // namespace transport
