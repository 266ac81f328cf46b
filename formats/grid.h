// The limits of a run, and the polar grid around the site.
#pragma once

#include <array>
#include <string_view>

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

}  // namespace formats
