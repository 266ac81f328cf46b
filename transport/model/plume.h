// The Gaussian plume of one source under one weather condition, averaged across its sector.
#pragma once

#include "transport/model/run.h"
#include "transport/model/weather.h"

namespace transport {

/// A plume's cross-section at one distance, which is the same for every nuclide in it. Lengths are in m.
struct Plume {
    Condition condition;
    double X_EFF = 0;
    double EFF_HEIGHT = 0;
    double sigma_y = 0;
    double sigma_z = 0;
};

Plume plume_at(const Run& run, const formats::Source& source, const Condition& condition, double X_EFF);

/// How a nuclide comes down out of the plume.
struct Fallout {
    float VD = 0;  ///< dry deposition velocity, m/s
    float VG = 0;  ///< settling velocity, m/s
    float SC = 0;  ///< washout by rain, per second

    bool operator==(const Fallout&) const = default;
};

/// What reaches the ground under a plume.
struct GroundLevel {
    double air = 0;         ///< pCi/m3
    double deposition = 0;  ///< dry and wet, pCi/m2/s

    void add(double weight, const GroundLevel& other) {
        air += weight * other.air;
        deposition += weight * other.deposition;
    }
};

/// The sector's average while the condition lasts, for 1 pCi/s of a nuclide that does not decay.
/// `X_LID` is the distance (m) at which this plume reaches the lid.
GroundLevel sector_average(const Run& run, const Plume& plume, const Fallout& fallout, double X_LID);

}  // namespace transport
