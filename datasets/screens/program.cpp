/*
 * Runs one session from the command word to the exit status. The main menu loops through act_on,
 * where every action tells by its Next whether the menu comes back or the session ends. On the way
 * the actions set the run status; after the loop the last option code is written, then the list of
 * prefixes, and the farewell if the user quit. The option code thus travels from the command word
 * through the menu into the file.
 */
#include "datasets/screens/program.h"

#include <array>
#include <cstdlib>
#include <ostream>
#include <utility>

#include "datasets/screens/boxes.h"
#include "datasets/screens/create.h"
#include "datasets/screens/dataset_directory.h"
#include "datasets/screens/main_menu.h"
#include "datasets/screens/root_files.h"
#include "datasets/screens/selection.h"
#include "platform/commands.h"
#include "toolkit/color_file.h"
#include "toolkit/color_screen.h"
#include "toolkit/console.h"
#include "toolkit/dates.h"
#include "toolkit/error_boxes.h"

namespace datasets {
namespace {

using formats::OptionCode;

/// What follows an entry of the main menu.
enum class Next { main_menu, end };

// The match is exact, case included. Every other word, an empty one too, puts the highlight on
// Modify.
OptionCode option_code_of(std::string_view command_word) {
    constexpr std::array<std::pair<std::string_view, OptionCode>, 5> WORDS = {{
        {"CREATE", OptionCode::create},
        {"DELETE", OptionCode::remove},
        {"EXECUTE", OptionCode::execute},
        {"PRINT", OptionCode::print},
        {"SELECT", OptionCode::select_colors},
    }};
    for (const auto& [word, option_code] : WORDS) {
        if (word == command_word) {
            return option_code;
        }
    }
    return OptionCode::modify;
}

// Ends the session even if the user leaves the selection without editing anything. Only a failed
// count, or a no at the limit, leads back to the menu.
Next modify(const Root& root) {
    set_run_status(formats::RUN_STATUS_EDIT);
    const std::optional<int> count = count_datasets(root);
    if (!count || (*count >= MAX_DATASETS && !ask_modify_at_limit())) {
        return Next::main_menu;
    }
    select_dataset_to_modify(root);
    return Next::end;
}

// Unlike modify, this has no way past the limit, because it would add one more dataset.
Next create(const Root& root) {
    set_run_status(formats::RUN_STATUS_EDIT);
    const std::optional<int> count = count_datasets(root);
    if (!count) {
        return Next::main_menu;
    }
    if (*count >= MAX_DATASETS) {
        show_cannot_create_dataset();
        return Next::main_menu;
    }
    create_dataset(root);
    return Next::end;
}

// If no dataset was selected, the Execution is a default one: the status becomes EDIT and the dump
// is written from an empty list, so that nuclides of an earlier run do not stay behind.
Next execute(const Root& root) {
    const Execution execution = select_dataset_to_execute(root);
    set_run_status(execution.input_file_written ? formats::RUN_STATUS_NEXT : formats::RUN_STATUS_EDIT);
    if (!write_nuclide_dump(execution.nuclides)) {
        show_dump_write_error();
    }
    return Next::end;
}

/// The farewell comes at the very end, after the last of the boxes, which would wipe it.
Next quit() {
    set_run_status(formats::RUN_STATUS_END);
    return Next::end;
}

void say_farewell(std::ostream& out) {
    platform::run_command(toolkit::console(), "cls");
    out << "Exiting KESTA-PC...\n";
    toolkit::print_time_stamp(out, platform::now());
    out.flush();
}

// The cases that break come back to the main menu; those that return decide for themselves.
Next act_on(OptionCode chosen, const Root& root) {
    switch (chosen) {
        case OptionCode::modify: return modify(root);
        case OptionCode::create: return create(root);
        case OptionCode::execute: return execute(root);
        case OptionCode::quit: return quit();
        case OptionCode::remove: select_dataset_to_delete(root); break;
        case OptionCode::print: select_dataset_to_print(root); break;
        case OptionCode::select_colors: toolkit::select_colors_screen(); break;
    }
    return Next::main_menu;
}

/// How KESTA ends: the code for OPTION, and whether the user quit.
struct Ending {
    // These defaults serve two cases: Esc in the main menu gives them both, and a start without a
    // root replaces the code but keeps `quits` true.
    OptionCode option_code = OptionCode::modify;
    bool quits = true;
};

/// Esc in the main menu quits as Quit does, but leaves OPTION 0.
Ending run_main_menu(OptionCode option_code, const Root& root) {
    // The choice is kept from round to round, so after Delete the menu comes back with Delete
    // highlighted.
    while (const std::optional<OptionCode> chosen = main_menu(option_code)) {
        option_code = *chosen;
        if (act_on(option_code, root) == Next::end) {
            return {option_code, option_code == OptionCode::quit};
        }
    }
    quit();
    return {};
}

/// Gives the step that failed, after its box.
std::optional<platform::FileStep> write_option(OptionCode option_code) {
    // Caught here and not by guard_files, because the caller needs to know which step failed.
    try {
        formats::write_option_code(option_code);
        return std::nullopt;
    } catch (const platform::FileError& error) {
        toolkit::file_error_box(error);
        return error.step();
    }
}

}  // namespace

int run_dataset_manager(std::string_view command_word, std::ostream& out) {
    // Colors come first, since a failure to read the root already draws a box.
    toolkit::load_colors();
    const std::optional<Root> root = read_root_dir();
    Ending ending{option_code_of(command_word)};
    if (root) {
        ending = run_main_menu(ending.option_code, *root);
    } else {
        // Without a root no menu can run; the status is set to END, and the option code is still
        // the one from the command word.
        quit();
    }
    const std::optional<platform::FileStep> failure = write_option(ending.option_code);
    // A failure to open the option file also skips the prefixes; a failure at a later step does
    // not. Either makes the exit status a failure.
    if (root && failure != platform::FileStep::open) {
        write_prefixes_file(*root);
    }
    if (ending.quits) {
        say_farewell(out);
    }
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace datasets
