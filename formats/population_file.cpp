#include "formats/population_file.h"

#include <string>

#include "formats/bad_input.h"
#include "records/reader.h"

namespace formats {
namespace {

using namespace records::literals;

void require_increasing_rings(std::string_view name, const std::vector<float>& POP_DIST) {
    for (std::size_t ring = 0; ring < POP_DIST.size(); ++ring) {
        if (POP_DIST[ring] <= (ring == 0 ? 0 : POP_DIST[ring - 1])) {
            throw BadInput(name, "POP_DIST(" + std::to_string(ring + 1) + ")", POP_DIST[ring],
                           ring == 0 ? "be above 0" : "lie beyond the ring before it");
        }
    }
}

void require_no_negative_people(std::string_view name, const PopulationGrid& POP_GRID) {
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        for (int ring = 0; ring < MAX_DISTANCES; ++ring) {
            if (POP_GRID[direction][ring] < 0) {
                throw BadInput(
                    name, "POP_GRID(" + std::to_string(direction + 1) + "," + std::to_string(ring + 1) + ")",
                    POP_GRID[direction][ring], "not be negative");
            }
        }
    }
}

}  // namespace

Population read_population_file(int unit, std::string_view name, int NDIST) {
    records::Reader file(unit, name);
    int NUM_POP_DIST = 0;
    file.read("(T68,I2)"_layout, NUM_POP_DIST);
    require_within(name, "NUM_POP_DIST", NUM_POP_DIST, 1, MAX_DISTANCES);
    if (NUM_POP_DIST < NDIST) {
        throw BadInput(name, "NUM_POP_DIST", NUM_POP_DIST,
                       "be at least NDIST, the run's " + std::to_string(NDIST) + " distances");
    }

    Population population{.POP_DIST = std::vector<float>(NUM_POP_DIST)};
    file.read("(8F10.0)"_layout, population.POP_DIST);
    require_increasing_rings(name, population.POP_DIST);
    file.read("(8F10.0)"_layout, population.POP_GRID);
    require_no_negative_people(name, population.POP_GRID);
    return population;
}

}  // namespace formats
