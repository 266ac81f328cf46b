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

/// What of a state's line no dataset may take.
struct StateFault {
    std::string item;   ///< such as "the milk cattle density"
    std::string fault;  ///< such as "is \"1x\", but must be a number."
};

/// The first thing that the screens would refuse, or that a dataset file could not give back: a name or
/// code with a control character or a tilde, a word missing or too many, a code or figure too long for
/// its field, a figure that is no number, is negative, or a land fraction above 1.
std::optional<StateFault> first_state_fault(const State& state);

/// Makes it the dataset's state and takes over its code and figures. False, and nothing taken, when its
/// line has a fault.
[[nodiscard]] bool read_state_defaults(const State& state, Dataset& dataset);

}  // namespace datasets
