/*
 * Reduces the wind statistics to a flat list of conditions, one for each stability class that
 * occurs in a sector, and works out how much of a plume survives the trip under each. The weights
 * of the three speeds are fixed when a condition is made; TravelLoss later uses them to average
 * its exponentials.
 */
#include "transport/model/weather.h"

#include "transport/model/numerics.h"

namespace transport {
namespace {

constexpr double SLOW_SPEED = 1;         // m/s
constexpr double FAST_SPEED = 6;         // m/s
constexpr double FAST_PACE = 0.1666667;  // s/m

}  // namespace

// A mix of 1 and 6 m/s alone with mean u_a has the mean reciprocal speed 7/6 - u_a/6, which is
// base. w2 is then chosen so that the reciprocals average 1 / u_h, and the rest is split to keep
// u_a. For u_a = 3 and u_h = 2.5, base is 0.667, w2 0.800, w6 0.080 and w1 0.120. Once 1 / u_h
// exceeds base, here for u_h below about 1.5, w2 is negative.
SpeedWeights speed_weights(double u_a, double u_h) {
    if (u_a < SLOW_SPEED || u_a > FAST_SPEED) {
        return {};
    }
    // The exact 7/6 would make the divisor 0 at both ends of the range.
    constexpr double NEARLY_SEVEN_SIXTHS = 1.167;
    const double base = NEARLY_SEVEN_SIXTHS - u_a / FAST_SPEED;
    const double w2 = (base - 1 / u_h) / (base - 1 / u_a);
    const double w6 = (u_a - SLOW_SPEED) / (FAST_SPEED - SLOW_SPEED) * (1 - w2);
    return {.w1 = 1 - w2 - w6, .w2 = w2, .w6 = w6};
}

std::vector<Condition> weather_conditions(const formats::WindStatistics<float>& wind) {
    std::vector<Condition> conditions;
    for (int sector = 0; sector < formats::NUM_DIRECTIONS; ++sector) {
        for (const Stability stability : STABILITY_CLASSES) {
            const double share = wind.STBFRQ[index(stability)][sector];
            const double u_a = wind.ARISPD[index(stability)][sector];
            const double u_h = wind.HARSPD[index(stability)][sector];
            // A class with no share gets no entry, so its speeds are not used. Callers keep tables
            // parallel to this list and rely on its order.
            if (share != 0) {
                conditions.push_back(
                    {sector, stability, wind.DIRFRQ[sector] * share, u_a, u_h, speed_weights(u_a, u_h)});
            }
        }
    }
    return conditions;
}

PerClass<double> class_frequencies(const formats::WindStatistics<float>& wind) {
    PerClass<double> frequencies{};
    for (const Condition& condition : weather_conditions(wind)) {
        frequencies[index(condition.stability)] += condition.frequency;
    }
    return frequencies;
}

// The exponentials at 1 and 6 m/s are the same for all conditions, so they are taken once. Both
// read exponent_, which must therefore stay declared before them.
TravelLoss::TravelLoss(double rate_per_second, double distance)
    : exponent_(-rate_per_second * distance), slow_(EEXP(exponent_)), fast_(EEXP(exponent_ * FAST_PACE)) {}

double TravelLoss::remaining(const Condition& condition) const {
    // The weights add up to 1, so without a loss everything arrives, exactly and with no rounding.
    if (exponent_ == 0) {
        return 1;
    }
    const SpeedWeights& weights = condition.weights;
    return weights.w1 * slow_ + weights.w2 * EEXP(exponent_ / condition.u_a) + weights.w6 * fast_;
}

}  // namespace transport
