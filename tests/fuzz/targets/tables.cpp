// The tables that KESTA reads: the catalogue, the states, a population file's rings and the colours.
// Whatever a dataset takes from them, it must be possible to save it and read it back.
#include <algorithm>
#include <array>
#include <tuple>

#include "datasets/model/chains.h"
#include "datasets/model/nuclide_list.h"
#include "datasets/model/states.h"
#include "datasets/storage/input_file.h"
#include "datasets/storage/nuclide_dump.h"
#include "datasets/storage/population_rings.h"
#include "platform/files.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/dataset_manager.h"
#include "tests/fuzz/promise.h"
#include "tests/support/starter_root.h"

namespace fuzz {
namespace {

using namespace datasets;

void check_use(const Dataset& dataset) {
    check_round_trip(dataset);
    nuclide_dump_text(dataset.nuclides);
    try {
        input_file_text(dataset, "a.SCR", "");
    } catch (const platform::FileError&) {
        // A value is too wide for its columns, which KESTA reports.
    }
}

void check_nuclide(const Catalogue& catalogue, int index) {
    Dataset dataset;
    try {
        const nuclide_record& nuclide = add_nuclide_to_list(dataset, catalogue, index);
        promise(!offered_sizes(nuclide).empty() && !offered_classes(nuclide).empty(),
                "nothing to choose from");
        if (const Chain* chain = chain_starting_with(index)) {
            add_chain(dataset, catalogue, *chain);
        }
    } catch (const CatalogueError&) {
        // KESTA reports it, and goes on with the dataset.
    }
    check_use(dataset);
}

void check_state(const State& state) {
    Dataset dataset;
    std::ignore = read_state_defaults(state, dataset);
    check_use(dataset);
}

void check_rings(const Distances& distances) {
    const int count = count_distances(distances);
    promise(count > 0 && std::is_sorted(distances.begin(), distances.begin() + count,
                                        [](const auto& a, const auto& b) { return a.number() < b.number(); }),
            "the rings' distances are missing or out of order");
    check_use({.run = {.distances = distances}});
}

/// The first few lines of the file that differ from those of `sound`. The others would only cost time.
std::vector<int> changed_lines(std::string_view sound, std::string_view damaged) {
    constexpr std::size_t ENOUGH = 8;
    const std::vector<std::string_view> before = split_lines(sound);
    const std::vector<std::string_view> after = split_lines(damaged);
    std::vector<int> changed;
    for (std::size_t line = 0; line < before.size() && changed.size() < ENOUGH; ++line) {
        if (line >= after.size() || after[line] != before[line]) {
            changed.push_back(static_cast<int>(line));
        }
    }
    return changed;
}

void check_catalogue(std::string_view sound, std::string_view text) {
    const Catalogue catalogue(text);
    promise(std::ssize(catalogue.names()) <= CATALOGUE_SIZE, "too many nuclides");
    for (const int line : changed_lines(sound, text)) {
        check_nuclide(catalogue, line);
    }
}

void check_states(std::string_view sound, std::string_view text) {
    const std::vector<State> states = parse_states(text);
    for (const int line : changed_lines(sound, text)) {
        if (line < std::ssize(states)) {
            check_state(states[line]);
        }
    }
}

void check_population(std::string_view /*sound*/, std::string_view text) {
    const PopulationDistances read = population_distances("FUZZ.POP", std::string(text));
    if (!read.fault) {
        check_rings(read.distances);
    }
}

void check_colors(std::string_view /*sound*/, std::string_view /*text*/) {
    using namespace platform::key;
    platform::MemoryConsole console;
    console.press(ENTER, ENTER, DOWN, ENTER, ESC, ESC);
    run_kesta(console, "SELECT");
}

}  // namespace

void try_input(Choices& choices) {
    constexpr std::pair<const char*, void (*)(std::string_view, std::string_view)> TABLES[] = {
        {"POINTER.DAT", check_catalogue},
        {"AGRIDATA.DEF", check_states},
        {"POPFILES/MADEUP.POP", check_population},
        {"COLORS.USR", check_colors},
    };
    const auto [file, check] = choices.one_of(TABLES);
    const test_support::StarterRoot root;
    const std::string sound = platform::read_text_file(file);
    damage(root, std::array{Victim{file}}, choices);
    check(sound, platform::read_text_file(file));
}

}  // namespace fuzz
