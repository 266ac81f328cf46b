/*
 * Builds ready-to-run sample input in memory and saves it through the dataset and record writers.
 * The individual-run datasets start from one common site, to which a source and its releases are
 * added; the population run is a copy of the stack example with its run settings changed. Nuclides
 * are looked up in a catalogue that is loaded once and passed down, while the state's figures are
 * read again for each site built. The population run refers to the population file only by its
 * stem, so both must keep using the same constant.
 */
#include "library/examples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "datasets/model/chains.h"
#include "datasets/model/nuclide_list.h"
#include "datasets/model/states.h"
#include "datasets/storage/dataset_file.h"
#include "formats/population_file.h"
#include "library/root_directory.h"
#include "platform/files.h"
#include "records/writer.h"

namespace library {
namespace {

using namespace datasets;
using namespace records::literals;

constexpr int POPULATION_UNIT = 28;
constexpr std::string_view POPULATION_STEM = "MADEUP";

// The inner edge is not stored: it is the outer radius of the ring before, or 0 for the first.
struct Ring {
    double outer_radius;  ///< km
    double countryside;   ///< people per km2
    double town;          ///< the same, in the town's sectors
};
// Radii must rise, or a ring's area comes out negative. The town differs from the countryside only
// between 1 and 10 km, and nobody lives within 0.5 km. The number of rings must fit the second
// dimension of PopulationGrid.
constexpr std::array<Ring, 10> RINGS = {{{0.5, 0, 0},
                                         {1, 20, 20},
                                         {2, 40, 300},
                                         {3, 40, 1200},
                                         {5, 40, 800},
                                         {10, 40, 100},
                                         {20, 40, 40},
                                         {40, 40, 40},
                                         {60, 40, 40},
                                         {80, 40, 40}}};

// Matches the end of the label, so NNE and ENE count as well as NE, and padding in front does no
// harm.
bool is_toward_town(int direction) {
    return formats::DIRECTION_LABELS[direction].ends_with("NE");
}

void write_population_file() {
    std::vector<double> POP_DIST;
    formats::PopulationGrid POP_GRID{};
    double inner_radius = 0;
    for (const Ring& ring : RINGS) {
        const double area = std::numbers::pi * (std::pow(ring.outer_radius, 2) - std::pow(inner_radius, 2));
        for (int direction = 0; direction < formats::NUM_DIRECTIONS; ++direction) {
            const double density = is_toward_town(direction) ? ring.town : ring.countryside;
            // POP_DIST.size() is the index of the current ring, as its radius is appended only
            // after this loop. Each sector gets a sixteenth of the ring: from 1 to 2 km the area
            // is 9.42 km2, so a town sector has 300 * 9.42 / 16 = 176.7, rounded to 177 people,
            // and a countryside sector 24.
            POP_GRID[direction][POP_DIST.size()] = std::round(density * area / formats::NUM_DIRECTIONS);
        }
        POP_DIST.push_back(ring.outer_radius);
        inner_radius = ring.outer_radius;
    }

    records::Writer file(POPULATION_UNIT,
                         path_of(Directory::population_files, POPULATION_STEM, POPULATION_EXTENSION));
    file.write("('Made-up population for the examples: not a real place',T68,I2)"_layout, POP_DIST.size());
    file.write("(8F10.1)"_layout, POP_DIST);
    // Runs through all rings of one direction before the next, eight values to a record, with no
    // new record forced where a direction begins.
    file.write("(8F10.0)"_layout, POP_GRID);
    file.close();
}

void choose_state(Dataset& dataset, const StateName& name) {
    const std::vector<State> states = parse_states(platform::read_text_file(STATES_FILE));
    const auto state = std::ranges::find(states, name, &State::name);
    // The test for end() must come first, since the second operand dereferences the iterator.
    if (state == states.end() || !read_state_defaults(*state, dataset)) {
        throw std::runtime_error("the examples need the figures of " + name.trimmed());
    }
}

/// What the examples have in common. Their date is fixed, so that every build makes the same files.
Dataset example_site() {
    Dataset site{
        .date = "Jan  1, 2026  12:00 pm",
        .facility = {.name = "Example facility (made up)", .city = "Greensboro", .emission_year = "2025"},
        .run = {.type = RunType::individual,
                .distances = {"250", "500", "1000", "2000", "5000"},
                .genetic_effects = false},
        .weather = {.wind_file = WIND_STEM,
                    .precipitation = "110.",
                    .temperature = "14.",
                    .lid_height = "1000"},
        .agriculture = {.food_source = FoodSource::rural},
    };
    // Comes after the initialiser, so whatever the state's defaults set replaces what stands
    // there.
    choose_state(site, "North Carolina");
    return site;
}

/// Adds a nuclide, or the whole chain that it starts. `rate` (Ci/y) is its own.
void release(Dataset& dataset, const Catalogue& catalogue, std::string_view name, const RealText& rate) {
    // Taken before the list grows, so that it points at the first entry added. For a chain, only
    // that entry gets `rate`; the others keep what add_chain gave them.
    const std::size_t position = dataset.nuclides.size();
    const int index = catalogue.index_of(name);
    if (const Chain* chain = chain_starting_with(index)) {
        add_chain(dataset, catalogue, *chain);
    } else {
        add_nuclide_to_list(dataset, catalogue, index);
    }
    dataset.nuclides[position].release_rate.front() = rate;
}

Dataset example_stack(const Catalogue& catalogue) {
    Dataset stack = example_site();
    stack.name = "Example stack";
    stack.facility.source_category = "Laboratory stack";
    // The height and the number of nuclides are repeated in this text, so it must change with the
    // settings below. The town example keeps this first line and replaces only the last.
    stack.facility.comments = {"One 30 m stack releasing four nuclides:",
                               "the dose to the most exposed person"};
    stack.sources.height.front() = "30.";
    stack.sources.diameter_or_area.front() = "1.5";
    stack.sources.plume_rise = PlumeRiseType::momentum;
    stack.sources.plume_value.front() = "10.";
    release(stack, catalogue, "H-3", "100.");
    release(stack, catalogue, "CO-60", "1.0E-3");
    release(stack, catalogue, "I-131", "1.0E-2");
    release(stack, catalogue, "CS-137", "1.0E-3");
    return stack;
}

Dataset example_town(const Catalogue& catalogue) {
    Dataset town = example_stack(catalogue);
    town.name = "Example town";
    town.facility.comments.back() = "the dose to a made-up population within 80 km";
    town.run.type = RunType::population;
    town.run.population_file = POPULATION_STEM;
    // Drops the distances of the individual run; the population file brings its own, the outer
    // radii of the rings.
    town.run.distances = {};
    return town;
}

Dataset example_radon(const Catalogue& catalogue) {
    Dataset pile = example_site();
    pile.name = "Example radon";
    pile.facility.source_category = "Tailings pile";
    pile.facility.comments = {"Radon from a pile of one hectare:", "the risk to the most exposed person"};
    pile.sources.type = SourceType::area;
    pile.sources.height.front() = "1.";
    // For an area source this is the area in m2, here the one hectare that the comments mention.
    pile.sources.diameter_or_area.front() = "10000.";
    pile.sources.plume_rise = PlumeRiseType::zero;
    release(pile, catalogue, "RN-222", "10.");
    return pile;
}

}  // namespace

void write_examples() {
    write_population_file();
    const Catalogue catalogue(platform::read_text_file(CATALOGUE_FILE));
    save_dataset(path_of(Directory::datasets, "stack", DATASET_EXTENSION), example_stack(catalogue));
    save_dataset(path_of(Directory::datasets, "town", DATASET_EXTENSION), example_town(catalogue));
    save_dataset(path_of(Directory::datasets, "radon", DATASET_EXTENSION), example_radon(catalogue));
}

}  // namespace library
