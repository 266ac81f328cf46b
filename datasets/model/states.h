// The states, each with its code and its agricultural defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/dataset.h"

namespace datasets {

inline constexpr int MAX_STATES = 51;

struct State {
    StateName name;
    std::string defaults;  ///< the rest of its line: code, beef and milk cattle density, vegetable land
    int line = 0;          ///< of AGRIDATA.DEF, from 1
};

/// From the text of AGRIDATA.DEF, in its order.
std::vector<State> parse_states(std::string_view text);

/// A figure of a state's line that no dataset may take.
struct StateFault {
    std::string item;   ///< such as "the milk cattle density"
    std::string fault;  ///< such as "is \"1x\", but must be a number."
};

/// The first figure that the screen would refuse: one that is no number, is negative, or a land fraction
/// above 1. A missing or too long word is left to `read_state_defaults`.
std::optional<StateFault> first_bad_state_figure(const State& state);

/// Makes it the dataset's state and takes over its code and figures. False when one of them is missing
/// or too long; those before it have then been taken.
[[nodiscard]] bool read_state_defaults(const State& state, Dataset& dataset);

}  // namespace datasets
