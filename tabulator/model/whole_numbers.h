// Reals that the reports show as integers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "formats/run_input.h"

namespace tabulator {

/// `value` without its fraction. An absurd one is held at a size that can still be added up over the
/// grid, and that any field shows as asterisks.
inline std::int64_t truncated(double value) {
    constexpr double LIMIT = 1.0E15;
    return static_cast<std::int64_t>(std::clamp(value, -LIMIT, LIMIT));
}

inline std::int64_t TEMP_CELSIUS(const formats::RunInput& run) {
    // TALMEK's 0 degrees Celsius, a whole 273 K, where TRAVEX takes 273.16 K (transport/model/units.h):
    // each as its reports have always shown it, so do not merge them.
    constexpr double FREEZING_POINT = 273;  // K
    return truncated(std::round(run.TEMPERATURE - FREEZING_POINT));
}

inline std::int64_t PRECIP_CM(const formats::RunInput& run) {
    return truncated(std::round(run.PRECIPITATION));
}

}  // namespace tabulator
