/*
 * Asks for the name of a new dataset, either on a screen of its own or in a box over the editor's
 * save. Both ways read the existing datasets first, then loop over the same steps: read a field,
 * trim it, refuse an empty or taken name, and ask again until a name passes or Esc is pressed. The
 * box version goes on to store the dataset; the screen version hands the name to its caller.
 */
#include "datasets/screens/name_prompts.h"

#include <iterator>

#include "datasets/screens/boxes.h"
#include "datasets/screens/dataset_directory.h"
#include "toolkit/console.h"
#include "toolkit/editors.h"
#include "toolkit/frames.h"
#include "toolkit/lines.h"
#include "toolkit/text.h"

namespace datasets {
namespace {

using toolkit::length_of;
using toolkit::print_at;
using toolkit::print_style;

/// All that can be printed but the grave accent and the tilde, which is a blank in the file.
constexpr std::string_view NAME_CHARACTERS =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_abcdefghijklmnopqrstuvwxyz{|}";

/// Where the CREATE DATASET screen refuses a name.
constexpr int REFUSAL_ROW = 12;

/// Gives nothing after Esc.
std::optional<DatasetName> read_name(int row, int column) {
    // The field editor works directly in the buffer of `name`, and Esc shows only in the global
    // `last_key`. That is tested before any other key can be read; a name half typed is dropped.
    DatasetName name;
    print_at(row, column, print_style::field, name.padded());
    toolkit::read_field(row, column, DatasetName::width, NAME_CHARACTERS, name.buffer());
    toolkit::hide_cursor();
    return toolkit::last_key == toolkit::key::ESC ? std::nullopt : std::optional(name);
}

// Centers the three parts as one line inside the frame; the + 1 steps over its left border. On a
// screen of 80 columns a name of 10 characters gives (78 - 9 - 10 - 45) / 2 + 1 = 8.
void write_name_is_taken(std::string_view typed, std::string_view stored) {
    constexpr std::string_view BEFORE = "Dataset <";
    constexpr std::string_view AFTER = "> already exists.  Please enter another name.";
    constexpr int INNER_WIDTH = toolkit::SCREEN_COLUMNS - 2;
    const int start = (INNER_WIDTH - length_of(BEFORE) - length_of(typed) - length_of(AFTER)) / 2 + 1;
    print_at(REFUSAL_ROW, start, print_style::title, BEFORE);
    print_at(REFUSAL_ROW, start + length_of(BEFORE), print_style::plain, stored);
    print_at(REFUSAL_ROW, start + length_of(BEFORE) + length_of(stored), print_style::title, AFTER);
}

/// Gives the name without its outer blanks, or nothing after Esc.
std::optional<DatasetName> ask_name_in_box(const std::vector<dataset_file_item>& existing) {
    // Prompt and status line are drawn anew in each round, since a refusal has put its own box on
    // the screen.
    while (true) {
        toolkit::clear_line(23);
        toolkit::show_status_line("<Esc> Return to SAVE MENU");
        show_enter_new_name();
        const std::optional<DatasetName> name = read_name(7, 8);
        if (!name) {
            return std::nullopt;
        }
        const std::string typed = toolkit::trimmed(name->padded());
        if (typed.empty()) {
            show_name_too_short();
        } else if (const dataset_file_item* taken = find_dataset_name(existing, typed)) {
            show_dataset_exists(taken->name);
        } else {
            return typed;
        }
    }
}

}  // namespace

std::optional<DatasetName> ask_name_to_create(const Root& root) {
    toolkit::clear_screen();
    toolkit::draw_screen_frame(toolkit::FrameKind::double_line);
    print_at(3, 32, print_style::title, "CREATE DATASET");
    print_at(8, 22, print_style::plain, "New dataset name:");
    toolkit::show_status_line("<Esc> Return to MAIN MENU");
    const std::optional<std::vector<dataset_file_item>> existing = getdatafiles(root);
    if (!existing) {
        return std::nullopt;
    }
    // Each round starts with a blank field; the name refused before is not offered for correction.
    while (std::optional<DatasetName> name = read_name(8, 41)) {
        // The last refusal stays readable while the user types, and goes once the next name is in.
        toolkit::clear_line(REFUSAL_ROW);
        const std::string typed = toolkit::trimmed(name->padded());
        if (typed.empty()) {
            toolkit::write_centered_on_line(REFUSAL_ROW, 2, print_style::title,
                                            "Dataset name must contain at least 1 character.");
        } else if (const dataset_file_item* taken = find_dataset_name(*existing, typed)) {
            write_name_is_taken(typed, platform::without_trailing_blanks(taken->name));
        } else {
            return name;
        }
        toolkit::beep();
    }
    return std::nullopt;
}

// Takes the dataset by value, so the caller's copy keeps its old name whether or not the save
// works.
bool get_new_dataset_name(const Root& root, Dataset dataset) {
    const std::optional<std::vector<dataset_file_item>> existing = getdatafiles(root);
    if (!existing) {
        return false;
    }
    // Tested before the prompt, so that nobody types a name that could not be saved.
    if (std::ssize(*existing) >= MAX_DATASETS) {
        show_cannot_save_new_name();
        return false;
    }
    const toolkit::SavedScreen saved;
    const std::optional<DatasetName> name = ask_name_in_box(*existing);
    if (!name) {
        return false;
    }
    dataset.name = *name;
    // The file name is settled only after Esc is ruled out; without one, nothing is written.
    const std::optional<std::string> file = new_dataset_file(root);
    return file && write_dataset(root, *file, dataset);
}

}  // namespace datasets
