#include "transport/model/source_view.h"

#include <cmath>
#include <numbers>

#include "formats/grid.h"

namespace transport {
namespace {

bool is_spread(double diameter, double distance) {
    constexpr double SMALLEST_DIAMETER = 10;  // m
    constexpr double FARTHEST_IN_DIAMETERS = 2.5;
    constexpr double ROUNDING_ALLOWANCE = 1.0E-5;  // m
    return diameter >= SMALLEST_DIAMETER &&
           distance / (diameter + ROUNDING_ALLOWANCE) <= FARTHEST_IN_DIAMETERS;
}

/// A window `span` sectors wide: whole sectors in the middle, and what is left shared by the two edges.
/// A span of the full circle reaches the opposite sector from both sides.
std::vector<WindowSector> window_of(double span) {
    const double reach = span / 2 + 0.5;  // from the far side of the middle sector
    const int half_span = static_cast<int>(std::ceil(reach)) - 1;
    if (half_span == 0) {
        return {{0, 1}};
    }
    std::vector<WindowSector> window;
    for (int offset = -half_span; offset <= half_span; ++offset) {
        const double covered = std::abs(offset) == half_span ? reach - half_span : 1;
        window.push_back({offset, covered / span});
    }
    return window;
}

}  // namespace

float AREA_DIAMETER(float SOURCE_AREA) {
    return static_cast<float>(2 * std::sqrt(SOURCE_AREA / std::numbers::pi));
}

SourceView view_source(double diameter, double distance) {
    constexpr double HALF_SIDE_PER_RADIUS = 0.8862269;  // of the square of the same area: sqrt(pi) / 2
    constexpr double SECTORS_PER_SLOPE = 4.513517;      // that square's side, in sector widths: 8 / sqrt(pi)
    constexpr double INSIDE_DISTANCE_FACTOR = 0.3968503;  // 2 ^ (-4/3)
    constexpr double TWO_THIRDS = 0.6666667;
    if (!is_spread(diameter, distance)) {
        return {distance, window_of(1)};
    }
    const double radius = diameter / 2;
    const double half_side = radius * HALF_SIDE_PER_RADIUS;
    if (distance > half_side) {  // outside the source
        const double mean_root = (std::sqrt(distance - half_side) + std::sqrt(distance + half_side)) / 2;
        return {std::pow(distance * mean_root, TWO_THIRDS), window_of(radius * SECTORS_PER_SLOPE / distance)};
    }
    if (distance > radius / 2) {  // inside it, toward its rim
        const double diameters = diameter / distance;
        return {2 * distance * INSIDE_DISTANCE_FACTOR, window_of(diameters * diameters)};
    }
    return {radius * INSIDE_DISTANCE_FACTOR, window_of(formats::NUM_DIRECTIONS)};  // surrounded by it
}

}  // namespace transport
