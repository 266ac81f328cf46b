#pragma once

#include <cstddef>

#include "formats/grid.h"

namespace transport {

using formats::NUM_STABILITY_CLASSES;
using formats::PerClass;

/// The Pasquill classes: A is very unstable air, D neutral, G very stable.
enum class Stability { A, B, C, D, E, F, G };

inline constexpr PerClass<Stability> STABILITY_CLASSES = {
    Stability::A, Stability::B, Stability::C, Stability::D, Stability::E, Stability::F, Stability::G};

/// The class's place in a PerClass table.
constexpr std::size_t index(Stability stability) {
    return static_cast<std::size_t>(stability);
}

constexpr bool is_stable(Stability stability) {
    return stability >= Stability::E;
}

/// A stable class's place among the stable ones.
constexpr std::size_t stable_index(Stability stability) {
    return index(stability) - index(Stability::E);
}

}  // namespace transport
