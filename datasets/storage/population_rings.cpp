#include "datasets/storage/population_rings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "formats/bad_input.h"
#include "formats/population_file.h"

namespace datasets {
namespace {

constexpr double METRES_PER_KM = 1000;
constexpr double FARTHEST_MIDPOINT = 99999;  // m: all that a distance's five digits hold
/// More than the binary rounding of two boundaries, less than their ten columns can express (m).
constexpr double ROUNDING_ALLOWANCE = 1e-8;

/// The decimal that the file gave for a boundary, as exactly as a double holds it: the shortest that reads
/// as the same 32-bit real. The 32-bit value itself is off by up to a hundred millionth, enough to lose
/// the metre of a midpoint such as 15 m between 0.01 and 0.02 km.
double as_written(float km) {
    std::array<char, sizeof("-1.23456789e-38")> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), km).ptr;
    double value = 0;
    std::from_chars(text.data(), end, value);
    return value;
}

}  // namespace

Distances read_population_distances(std::string_view name, std::string text) {
    // NDIST will be the number of rings, so that TRAVEX and TALMEK take them all.
    const formats::Population population = formats::read_population_file(name, std::move(text), 0);
    Distances distances;
    double inner = 0;
    for (std::size_t ring = 0; ring < population.POP_DIST.size(); ++ring) {
        const double outer = as_written(population.POP_DIST[ring]);
        const double midpoint = std::floor((inner + outer) / 2 * METRES_PER_KM + ROUNDING_ALLOWANCE);
        if (midpoint < 1 || midpoint > FARTHEST_MIDPOINT) {
            throw formats::BadInput(formats::ring_place(name, static_cast<int>(ring)).text(),
                                    "POP_DIST(" + std::to_string(ring + 1) + ")", population.POP_DIST[ring],
                                    "give a ring midpoint of 1 to 99999 m");
        }
        distances[ring] = std::to_string(static_cast<int>(midpoint));
        inner = outer;
    }
    return distances;
}

PopulationDistances population_distances(std::string_view name, std::string text) {
    try {
        return {.distances = read_population_distances(name, std::move(text))};
    } catch (const records::Failure& failure) {
        return {.fault = PopulationFault{failure.place().text(), failure.detail()}};
    } catch (const formats::BadInput& bad) {
        return {.fault = PopulationFault{bad.place(), bad.finding()}};
    }
}

}  // namespace datasets
