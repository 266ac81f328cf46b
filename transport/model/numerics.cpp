#include "transport/model/numerics.h"

#include <limits>
#include <string>

#include "formats/bad_input.h"

namespace transport {

double buildup(double rate, double time) {
    // Up to this exponent the first terms of the series stand in, which hold for a rate of 0 too.
    constexpr double SERIES_LIMIT = 0.03;
    constexpr double ONE_SIXTH = 0.1666667;
    const double X = rate * time;
    return X <= SERIES_LIMIT ? time * (1 + X * (X * ONE_SIXTH - 0.5)) : (1 - EEXP(-X)) / rate;
}

ResultOutOfRange::ResultOutOfRange(std::string_view quantity, double value)
    : std::range_error("bad input in INPUT.DAT or a data file: " + std::string(quantity) + " comes to " +
                       formats::number_text(value) + ", which is out of range") {}

float stored(std::string_view quantity, double value) {
    if (std::isnan(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        throw ResultOutOfRange(quantity, value);
    }
    return static_cast<float>(value);
}

}  // namespace transport
