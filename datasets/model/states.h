// The states, each with its code and its agricultural defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/dataset.h"

namespace datasets {

inline constexpr int MAX_STATES = 51;

struct State {
    StateName name;
    std::string defaults;  ///< the rest of its line: code, beef and milk cattle density, vegetable land
};

/// From the text of AGRIDATA.DEF, in its order.
std::vector<State> parse_states(std::string_view text);

/// Makes it the dataset's state and takes over its code and figures. False when one of them is missing
/// or too long; those before it have then been taken.
[[nodiscard]] bool read_state_defaults(const State& state, Dataset& dataset);

}  // namespace datasets
