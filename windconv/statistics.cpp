#include "windconv/statistics.h"

#include <cmath>
#include <numeric>

#include "formats/bad_input.h"

namespace windconv {
namespace {

using formats::NUM_DIRECTIONS;
using formats::NUM_STABILITY_CLASSES;

/// The speed that stands for each speed class, m/s: 1.5, 5, 8.5, 13.5, 19 and 23 knots as 32-bit reals.
constexpr PerSpeed<double> SPDMID = {0.7716667F, 2.572222F, 4.372778F, 6.945F, 9.774444F, 11.83222F};

/// The stability class that each block of a STAR file feeds.
constexpr formats::PerClass<int> CLASSMAP = {0, 1, 2, 3, 4, 5, 6};

/// The sector that a wind from `source` blows toward: half a turn on, and counted the other way round.
constexpr int sector_toward(int source) {
    return (NUM_DIRECTIONS + NUM_DIRECTIONS / 2 - source) % NUM_DIRECTIONS;
}

/// The sum of all values, by which they can be divided.
double checked_total(const StarData& star) {
    formats::require_within(star.file, "the number of complete stability classes", star.NCLASS(), 1,
                            NUM_STABILITY_CLASSES);
    double total = 0;
    for (int source = 0; source < NUM_DIRECTIONS; ++source) {
        for (const StarClass& sectors : star.STARFRQ) {
            total = std::accumulate(sectors[source].begin(), sectors[source].end(), total);
        }
    }
    if (total <= 0 || !std::isfinite(total)) {
        throw formats::BadInput(star.file, "the sum of the frequencies", total,
                                total <= 0 ? "be above 0" : "be finite");
    }
    return total;
}

/// The wind of one stability class in one sector.
struct ClassWind {
    double frequency = 0;        ///< fraction of all the time
    double arithmetic_mean = 0;  ///< m/s
    double harmonic_mean = 0;    ///< m/s; dilution goes with 1 / speed, so this is the mean that dilutes
};

ClassWind class_wind(const PerSpeed<double>& values, double total) {
    ClassWind wind;
    PerSpeed<double> JNTFRQ{};
    for (int speed = 0; speed < NSPD; ++speed) {
        JNTFRQ[speed] = values[speed] / total;
        wind.frequency += JNTFRQ[speed];
    }
    if (wind.frequency == 0) {
        return wind;
    }
    double mean_reciprocal = 0;
    for (int speed = 0; speed < NSPD; ++speed) {
        wind.arithmetic_mean += SPDMID[speed] * JNTFRQ[speed] / wind.frequency;
        mean_reciprocal += JNTFRQ[speed] / (wind.frequency * SPDMID[speed]);
    }
    wind.harmonic_mean = mean_reciprocal == 0 ? 0 : 1 / mean_reciprocal;
    return wind;
}

}  // namespace

formats::WindStatistics<double> wind_statistics(const StarData& star) {
    const double total = checked_total(star);
    formats::WindStatistics<double> wind;
    for (int source = 0; source < NUM_DIRECTIONS; ++source) {
        const int sector = sector_toward(source);
        for (int block = 0; block < star.NCLASS(); ++block) {
            const int stability = CLASSMAP.at(block);
            const ClassWind of_class = class_wind(star.STARFRQ[block][source], total);
            wind.DIRFRQ[sector] += of_class.frequency;
            wind.STBFRQ[stability][sector] = of_class.frequency;
            wind.ARISPD[stability][sector] = of_class.arithmetic_mean;
            wind.HARSPD[stability][sector] = of_class.harmonic_mean;
        }
    }
    for (int sector = 0; sector < NUM_DIRECTIONS; ++sector) {
        if (wind.DIRFRQ[sector] == 0) {
            continue;
        }
        double mean_speed = 0;
        for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
            wind.STBFRQ[stability][sector] /= wind.DIRFRQ[sector];
            mean_speed += wind.STBFRQ[stability][sector] * wind.ARISPD[stability][sector];
        }
        wind.AVGSPD += wind.DIRFRQ[sector] * mean_speed;
    }
    return wind;
}

}  // namespace windconv
