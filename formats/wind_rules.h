// What the values of a wind file must be for an assessment to be made of them. TRAVEX stops on a wind file
// that breaks one of these rules, and KESTA refuses to execute a dataset whose wind file does, so that the
// rules on the file are stated here alone.
//
// TRAVEX keeps one stop on the speeds of its own, in its transport model, which no rule on the file can
// take over: a harmonic mean far below the arithmetic one, as calms of less than about 0.7 m/s give, makes
// the weight of the mean speed among the three speeds of a plume's travel negative, and whether that takes a
// concentration or a deposition rate below 0 depends on how fast the nuclide decays or washes out and on
// the run's distances as well as on the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/wind_file.h"

namespace formats {

/// A value, or the sum of the fractions in one record, that breaks its rule.
struct BadWindValue {
    WindItem item = WindItem::AVGSPD;
    bool is_sum = false;    ///< of DIRFRQ, or of STBFRQ toward `direction`
    bool may_be_0 = false;  ///< a sum of STBFRQ toward a direction whose DIRFRQ is 0
    int stability = 0;      ///< from 0, where the item has one
    int direction = 0;      ///< from 0, where the item has one
    double value = 0;
    std::string rule;  ///< completes "but must ..."
};

/// " toward NNW", and so on: what a value of `direction` (from 0) is named by.
std::string toward(int direction);

/// How far from 1 a sum of `count` fractions may read, each written with four decimals and read in 32 bits,
/// when the fractions themselves add up to 1.
double fraction_sum_tolerance(int count);

/// The first value that breaks its rule. The fractions come first, for the rule of a speed depends on them.
std::optional<BadWindValue> first_bad_wind_value(const WindStatistics<float>& wind);

/// Its name in the file's terms, such as "STBFRQ of class A toward N" or "the sum of STBFRQ toward N".
std::string wind_item_name(const BadWindValue& bad);

/// The record of the value, and its columns unless it is a sum.
records::Place wind_place(std::string_view name, const BadWindValue& bad);

/// Throws BadInput for the first bad value, if there is one, naming the file, the record and the columns.
void refuse_bad_wind(std::string_view name, const WindStatistics<float>& wind);

}  // namespace formats
