#include "library/depletion_table.h"

#include <cmath>
#include <numbers>

#include "records/writer.h"
#include "transport/input/reference_tables.h"
#include "transport/model/dispersion.h"

namespace library {
namespace {

using namespace records::literals;
using namespace transport;

constexpr int REFA_UNIT = 29;

/// Nearer than this (m), not even the lowest and deepest plume of the table touches the ground.
constexpr double FIRST_DISTANCE = 0.5;
/// Between two distances of the table. It gives the fractions to the five digits that the file holds.
constexpr int STEPS = 200;

/// By the midpoint rule in the logarithm of the distance, since sigma_z grows by a power law.
double ground_contact_integral(Stability stability, double height, double from, double to) {
    const double log_step = std::log(to / from) / STEPS;
    double sum = 0;
    for (int step = 0; step < STEPS; ++step) {
        const double distance = from * std::exp((step + 0.5) * log_step);
        const double sigma = sigma_z(stability, distance);
        sum += std::exp(-height * height / (2 * sigma * sigma)) / sigma * distance;
    }
    return sum * log_step;
}

DepletionTable depletion_table() {
    const double loss_per_contact = REFA_VELOCITY_RATIO * std::sqrt(2 / std::numbers::pi);
    DepletionTable table{};
    for (const Stability stability : STABILITY_CLASSES) {
        for (std::size_t ih = 0; ih < REFA_HEIGHTS.size(); ++ih) {
            double contact = 0;
            for (std::size_t ix = 0; ix < REFA_DISTANCES.size(); ++ix) {
                const double from = ix == 0 ? FIRST_DISTANCE : REFA_DISTANCES[ix - 1];
                contact += ground_contact_integral(stability, REFA_HEIGHTS[ih], from, REFA_DISTANCES[ix]);
                table[ix][index(stability)][ih] = static_cast<float>(std::exp(-loss_per_contact * contact));
            }
        }
    }
    return table;
}

}  // namespace

void write_depletion_table() {
    records::Writer file(REFA_UNIT, REFA_FILE);
    file.write("(1P,6E10.4)"_layout, depletion_table());
    file.close();
}

}  // namespace library
