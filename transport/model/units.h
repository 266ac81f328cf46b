// Conversions between units. The rounded ones are part of the model: results depend on their digits.
#pragma once

namespace transport {

inline constexpr double SECONDS_PER_DAY = 86400;
inline constexpr double HOURS_PER_YEAR = 8760;
inline constexpr double DAYS_PER_YEAR = 365;
inline constexpr double YEARS_PER_DAY = 0.0027397261;
inline constexpr double DAYS_PER_HOUR = 0.04166667;
/// With the leap days, which count over the decades in which activity builds up on the ground.
inline constexpr double DAYS_PER_CALENDAR_YEAR = 365.24;

inline constexpr double M_PER_KM = 1000;
inline constexpr double CM_PER_M = 100;
inline constexpr double CM2_PER_M2 = 1.0E4;
inline constexpr double HECTARES_PER_M2 = 1.0E-4;
inline constexpr double CM3_PER_M3 = 1.0E6;
inline constexpr double CM3_PER_LITRE = 1000;

inline constexpr double MICROCURIES_PER_PCI = 1.0E-6;
/// From Ci/y to pCi/s.
inline constexpr double PCI_S_PER_CI_Y = 31709.8;
/// From pCi/cm2 to Ci/m2.
inline constexpr double CI_M2_PER_PCI_CM2 = 1.0E-8;
/// From pCi/cm2/s to pCi/m2/h.
inline constexpr double M2_H_PER_CM2_S = 3.6E7;

/// TRAVEX's 0 degrees Celsius. TALMEK takes 273 K (tabulator/model/whole_numbers.h) and KESTA writes
/// 273.16 (datasets/storage/input_file.h): each as its reports have always shown it, so do not merge them.
inline constexpr float ZERO_CELSIUS_K = 273.16F;

}  // namespace transport
