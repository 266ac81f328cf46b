/*
 * Lets the user pick a wind file, a population file, a state or a nuclide from a list box. Each
 * chooser loads its list first, then shows it, and uses the chosen index to look up the entry, so
 * the names shown must keep the order of what they were made from. The two file choosers share
 * choose_file and differ only in the FileChooser they hand it. The state and nuclide choosers read
 * a data file and check what they read before they pass anything on.
 */
#include "datasets/screens/entry/choosers.h"

#include <utility>
#include <vector>

#include "datasets/model/chains.h"
#include "datasets/model/states.h"
#include "datasets/screens/boxes.h"
#include "datasets/screens/in_directory.h"
#include "datasets/storage/file_names.h"
#include "platform/paths.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"
#include "toolkit/listbox.h"

namespace datasets {
namespace {

constexpr toolkit::ListBox WIND_BOX{.top = 7, .left = 57, .visible = 10};
constexpr toolkit::ListBox POPULATION_BOX{.top = 7, .left = 62, .visible = 10};
constexpr toolkit::ListBox STATE_BOX{.top = 5, .left = 56, .visible = 9};
constexpr toolkit::ListBox NUCLIDE_BOX{.top = 6, .left = 33, .visible = 10};

/// The numbers that `show_state_read_error` shows.
enum StateError { STATES_UNREADABLE = 2, NO_MEMORY_FOR_STATES = 3, NO_STATES = 4, BAD_STATE_FIGURE = 5 };

/// The padded stems of the current directory's files with that extension.
std::vector<std::string> getfiles(std::string_view extension) {
    std::vector<std::string> stems;
    // Tells whether the listing ran to its end; the stems gathered before a failure are still
    // there.
    const bool is_complete = toolkit::guard_memory("'temp' in 'getfiles'", [&] {
        for (const std::string& file : platform::list_files(file_name("*", extension))) {
            stems.push_back(FileStem(stem_of(file)).padded());
        }
    });
    if (!is_complete) {
        // A list that was cut short is dropped whole, so that the user is not offered just some of
        // the files.
        stems.clear();
    }
    return stems;
}

// What sets one kind of file apart: where it lies, its extension, its list box, and the box to
// show when there is none.
struct FileChooser {
    Directory directory;
    std::string_view extension;
    toolkit::ListBox box;
    void (*show_no_files)();
};

void choose_file(const Root& root, const FileChooser& chooser, FileStem& field) {
    // Two different empty results: no value at all means the directory could not be looked in, and
    // ends the choice here, while an empty list means that it holds no such file, which
    // show_no_files reports.
    const auto stems = look_in(root, chooser.directory, [&] { return getfiles(chooser.extension); });
    if (!stems) {
        return;
    }
    if (stems->empty()) {
        chooser.show_no_files();
    } else if (const std::optional<int> chosen = toolkit::listbox(*stems, chooser.box)) {
        // The box was given these very stems, so its index fits them.
        field = stems->at(*chosen);
    }
}

/// None after a failure and its boxes.
std::vector<State> load_states() {
    const toolkit::LoadedFile loaded = toolkit::load_text_file(STATES_FILE);
    std::vector<State> states;
    if (!loaded.content) {
        // A file that cannot be opened gets no state box here; the later steps of reading do.
        if (loaded.failure != platform::FileStep::open) {
            show_state_read_error(STATES_UNREADABLE);
        }
    } else if (!toolkit::guard_memory("'temp' in 'choose_state'",
                                      [&] { states = parse_states(*loaded.content); })) {
        show_state_read_error(NO_MEMORY_FOR_STATES);
    } else if (states.empty()) {
        show_state_read_error(NO_STATES);
    }
    return states;
}

}  // namespace

void choose_wind(const Root& root, FileStem& wind_file) {
    choose_file(root, {Directory::wind_files, WIND_EXTENSION, WIND_BOX, show_no_wind_files}, wind_file);
}

void choose_pop(const Root& root, FileStem& population_file) {
    choose_file(root,
                {Directory::population_files, POPULATION_EXTENSION, POPULATION_BOX, show_no_population_files},
                population_file);
}

void choose_state(Dataset& dataset) {
    const std::vector<State> states = load_states();
    std::vector<std::string> names;
    names.reserve(states.size());
    for (const State& state : states) {
        names.push_back(state.name.padded());
    }
    // The names were made in the order of the states, so the index serves for both.
    const std::optional<int> chosen = toolkit::listbox(names, STATE_BOX);
    if (!chosen) {
        return;
    }
    // Refused whole, before any of it is taken: a dataset is never given a figure that its screen refuses.
    const State& state = states[*chosen];
    if (!read_state_defaults(state, dataset)) {
        // Relies on read_state_defaults refusing only a state in which first_state_fault finds
        // something: value() throws when there is no fault.
        show_bad_state_figure(BAD_STATE_FIGURE, state.line, first_state_fault(state).value());
    }
}

std::optional<ChosenNuclide> choose_nuclide() {
    const toolkit::LoadedFile loaded = toolkit::load_text_file(CATALOGUE_FILE);
    if (loaded.failure) {
        return std::nullopt;
    }
    Catalogue catalogue(*loaded.content);
    // The list owns its strings, so the chosen name can still be taken below after the catalogue
    // has been moved away.
    const std::vector<std::string> names = catalogue.names();
    if (names.empty()) {
        toolkit::file_read_error_box(CATALOGUE_FILE);
        return std::nullopt;
    }
    // A catalogue whose lines have moved would give every chain, and the radon run, other nuclides.
    try {
        check_named_lines(catalogue);
    } catch (const CatalogueError& error) {
        // The box comes before any list, so no nuclide can be chosen from a catalogue that failed
        // the check.
        show_nuclide_read_error(error.code(), error.line(), error.name(), error.fault());
        return std::nullopt;
    }
    const std::optional<int> chosen = toolkit::listbox(names, NUCLIDE_BOX);
    if (!chosen) {
        return std::nullopt;
    }
    // The catalogue travels with the index, which means nothing without it.
    return ChosenNuclide{std::move(catalogue), *chosen, names[*chosen]};
}

}  // namespace datasets
