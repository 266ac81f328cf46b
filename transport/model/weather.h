// The year's weather as a list of conditions, and what a plume loses while the wind carries it.
#pragma once

#include <vector>

#include "formats/wind_file.h"
#include "transport/model/stability.h"

namespace transport {

/// The spread of wind speeds, as the shares of three: 1 m/s, the arithmetic mean and 6 m/s.
struct SpeedWeights {
    double w1 = 0;
    double w2 = 1;
    double w6 = 0;
};

/// The weights that keep both mean speeds (m/s). A mean outside 1 to 6 m/s stands alone.
SpeedWeights speed_weights(double u_a, double u_h);

/// One stability class with the wind toward one sector.
struct Condition {
    int sector = 0;
    Stability stability = Stability::D;
    double frequency = 0;  ///< fraction of the year
    double u_a = 0;        ///< arithmetic mean speed, m/s
    double u_h = 0;        ///< harmonic mean speed, m/s
    SpeedWeights weights;
};

/// The classes that occur in each sector.
std::vector<Condition> weather_conditions(const formats::WindStatistics<float>& wind);

/// The fraction of the year in each class, whatever the direction.
PerClass<double> class_frequencies(const formats::WindStatistics<float>& wind);

/// A loss at a steady rate, such as decay or washout, on the way to one distance.
class TravelLoss {
public:
    TravelLoss(double rate_per_second, double distance);

    /// The fraction that arrives, averaged over the condition's wind speeds.
    double remaining(const Condition& condition) const;

private:
    double exponent_;  ///< at 1 m/s
    double slow_;      ///< what remains at 1 m/s
    double fast_;      ///< what remains at 6 m/s
};

}  // namespace transport
