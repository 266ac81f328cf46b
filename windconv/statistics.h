// From the joint frequencies of a STAR file to the statistics that a wind file carries.
#pragma once

#include "formats/wind_file.h"
#include "windconv/star_file.h"

namespace windconv {

/// Classes that `star` lacks stay 0. Throws formats::BadInput when it holds no wind at all.
formats::WindStatistics<double> wind_statistics(const StarData& star);

}  // namespace windconv
