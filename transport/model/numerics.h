// The arithmetic that the whole model shares. It works in double, and stores its results as 32-bit reals.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string_view>

namespace transport {

/// e to the power `X`, and 0 where a 32-bit real would be about to underflow.
inline double EEXP(double X) {
    constexpr double UNDERFLOW_EXPONENT = -87;
    return X <= UNDERFLOW_EXPONENT ? 0 : std::exp(X);
}

/// What has gathered after `time` of a unit inflow that is removed at `rate`: (1 - e^(-rate time)) / rate.
double buildup(double rate, double time);

/// Values that each pass the input checks can still be absurd together. This is the error stop for them.
class ResultOutOfRange : public std::range_error {
public:
    ResultOutOfRange(std::string_view quantity, double value);
};

/// A result as it is kept and written. Throws ResultOutOfRange, so that no infinity or NaN gets further.
float stored(std::string_view quantity, double value);

/// A place on the rising axis of a table.
struct Bracket {
    std::size_t low;  ///< the interval from this point to the next
    double fraction;  ///< of that interval; outside 0 to 1 beyond the ends of the axis

    Bracket(std::span<const double> axis, double value)
        : low(std::upper_bound(axis.begin() + 1, axis.end() - 1, value) - axis.begin() - 1),
          fraction((value - axis[low]) / (axis[low + 1] - axis[low])) {}

    /// The straight line through the values that `value_at` gives for the interval's two points.
    template <typename ValueAt>
    double interpolate(const ValueAt& value_at) const {
        const double at_low = value_at(low);
        return at_low + (value_at(low + 1) - at_low) * fraction;
    }
};

}  // namespace transport
