// The limits of a run, and the polar grid around the site.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr int MAX_NUCLIDES = 36;
inline constexpr int MAX_SOURCES = 6;
inline constexpr int MAX_DISTANCES = 20;
inline constexpr int NUM_DIRECTIONS = 16;
/// The Pasquill classes, from A (very unstable) to G (very stable).
inline constexpr int NUM_STABILITY_CLASSES = 7;

template <typename T>
using PerDirection = std::array<T, NUM_DIRECTIONS>;

template <typename T>
using PerClass = std::array<T, NUM_STABILITY_CLASSES>;

/// The sectors, counter-clockwise from north, each named for the direction the wind blows toward.
inline constexpr PerDirection<std::string_view> DIRECTION_LABELS = {"  N", "NNW", " NW", "WNW", "  W", "WSW",
                                                                    " SW", "SSW", "  S", "SSE", " SE", "ESE",
                                                                    "  E", "ENE", " NE", "NNE"};

/// A place on the polar grid. Both indices count from 0.
struct Location {
    int direction = 0;
    int ring = 0;  ///< the index of its distance
};

/// Every location of a run, in the order of TRAVEX.TMP and of every report that lists them: direction after
/// direction, each from its first distance to its last.
inline std::vector<Location> locations(int NDIST) {
    std::vector<Location> all;
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        for (int ring = 0; ring < NDIST; ++ring) {
            all.push_back({direction, ring});
        }
    }
    return all;
}

/// The place of `at` in that order, from 0.
constexpr int location_index(Location at, int NDIST) {
    return at.direction * NDIST + at.ring;
}

/// The location at `index` in that order.
constexpr Location location_at(int index, int NDIST) {
    return {index / NDIST, index % NDIST};
}

}  // namespace formats
