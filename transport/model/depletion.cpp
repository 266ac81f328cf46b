#include "transport/model/depletion.h"

#include <algorithm>
#include <cmath>

#include "transport/model/numerics.h"

namespace transport {

double QY(Stability stability, double VD, double H, double U, double X, const DepletionTable& REF) {
    const Bracket height(REFA_HEIGHTS, std::max(H, REFA_HEIGHTS.front()));
    const auto at_distance = [&](std::size_t column) {
        return height.interpolate([&](std::size_t row) { return REF[column][index(stability)][row]; });
    };
    // Short of the table the fraction falls from 1 at the source. Beyond it the last interval goes on.
    const double G = X < REFA_DISTANCES.front() ? 1 + (at_distance(0) - 1) * X / REFA_DISTANCES.front()
                                                : Bracket(REFA_DISTANCES, X).interpolate(at_distance);
    // The loss is exponential in VD / U, so another ratio than the table's is a power of its fraction.
    return std::pow(std::clamp(G, 0.0, 1.0), VD / U / REFA_VELOCITY_RATIO);
}

}  // namespace transport
