/*
 * Builds each message box as a list of lines and shows it in one of three ways: left on the
 * screen, held until a key is pressed, or held for a Y or N. The box's type picks the colours, and
 * yellow lines are its highlights. Boxes that end an execution also clear the screen afterwards
 * and leave the return message on it. Lines only view their texts, so a text put together at run
 * time has to stay alive until its box has been shown.
 */
#include "datasets/screens/boxes.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "datasets/storage/file_names.h"
#include "toolkit/message_boxes.h"
#include "toolkit/text.h"

namespace datasets {
namespace {

using platform::without_trailing_blanks;
using toolkit::beep;
using toolkit::BoxType;
using toolkit::print_style;

constexpr std::chrono::milliseconds ANSWER_SHOWN_FOR{500};

constexpr std::string_view CONTINUE = "Press any key to continue...";
constexpr std::string_view PLEASE_CONTINUE = "Please press a key to continue...";
constexpr std::string_view RE_ENTER = "Press any key to re-enter...";
constexpr std::string_view TO_MAIN_MENU = "Press any key to return to MAIN MENU...";

/// White, on whichever background the box has.
struct Line {
    // Both constructors are implicit so that a braced list can mix literals and views. A literal
    // needs the second one, as C++ allows just one user-defined conversion in a row. For the same
    // reason a std::string in such a list is first turned into a string_view or passed through
    // `yellow`.
    Line(std::string_view white_text) : text(white_text) {}
    Line(const char* white_text) : text(white_text) {}

    // Not owned: the characters must outlive the Line and each copy of it.
    std::string_view text;
    bool is_yellow = false;
};

using Lines = std::vector<Line>;

Line yellow(std::string_view text) {
    Line line(text);
    line.is_yellow = true;
    return line;
}

// Takes `first` by value, so a shared passage can be extended without changing the caller's own
// list.
Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

toolkit::MessageBox menu_box(int row, int column) {
    return {row, column, BoxType::menu};
}

toolkit::MessageBox error_box(int row, int column) {
    return {row, column, BoxType::alert};
}

// Turns the white and yellow lines into the toolkit's styles, for an alert or for an ordinary box.
// The table still views the same texts, so it lives no longer than they do.
std::vector<toolkit::message_line> styled(const Lines& lines, BoxType type) {
    const bool is_error = type == BoxType::alert;
    const print_style text = is_error ? print_style::alert_text : print_style::box_text;
    const print_style highlight = is_error ? print_style::alert_highlight : print_style::box_highlight;
    std::vector<toolkit::message_line> table;
    table.reserve(lines.size());
    for (const Line& line : lines) {
        table.push_back({line.text, line.is_yellow ? highlight : text});
    }
    return table;
}

void leave_on_screen(const toolkit::MessageBox& box, const Lines& lines) {
    toolkit::message(styled(lines, box.type), box);
}

void tell(const toolkit::MessageBox& box, const Lines& lines) {
    toolkit::keypress_message(styled(lines, box.type), box);
}

/// Tells, with a beep.
void warn(const toolkit::MessageBox& box, const Lines& lines) {
    beep();
    tell(box, lines);
}

// Compares with 'Y' alone, so another result counts as a no. There is no beep here; questions that
// want one call `beep` first.
bool ask(const toolkit::MessageBox& box, const Lines& lines) {
    return toolkit::keypress_message(styled(lines, box.type), box, {"YN", ANSWER_SHOWN_FOR}) == 'Y';
}

// Comes after the box that gives the reason, since clearing the screen first would leave that box
// on an empty one. Its own message needs no key and stays until something else is drawn.
void give_up_execution() {
    toolkit::clear_screen();
    show_returning_to_main_menu();
}

// ---- Passages that several boxes share

Lines see_guide(std::string_view prompt = CONTINUE) {
    // The default prompt suits boxes after which work goes on; a box that ends an execution passes
    // TO_MAIN_MENU instead.
    return {"", "Refer to section 4.4.1 in", "the User's Guide.", "", prompt, ""};
}

Lines limit_reached() {
    // Static because the returned lines view it: a plain local string would be gone before the box
    // is drawn.
    static const std::string LIMIT = std::to_string(MAX_DATASETS);
    return {"", "The maximum number of", yellow(LIMIT), "datasets already exist.", ""};
}

// Stops in mid-sentence; the caller's next lines name the kind of files and finish it.
Lines how_to_add_files() {
    return {"", "Refer to section 2.4 in the User's", "Guide for instructions on loading"};
}

// Returns a string that owns its text. Used directly inside a `warn` call it lives until the box
// is done, but lines kept in a variable need it in a variable as well.
std::string numbered_error(int error_number) {
    return "Error #" + std::to_string(error_number) + " encountered while";
}

// `first_line` names the screen and ends in "cannot be", which the next line completes with
// "entered until at least one".
void show_needs_nuclide(std::string_view first_line) {
    leave_on_screen(menu_box(8, 21), {"", first_line, "entered until at least one",
                                      "nuclide is selected using the", "RADIONUCLIDE LIST screen.", ""});
}

// `kind` begins the sentence, as in "Wind file", and the file's name follows on a yellow line of
// its own.
void show_file_not_found(std::string_view kind, std::string_view file) {
    warn(error_box(7, 17),
         {"", yellow("Execution aborted."), "", kind, yellow(file), "not found!", "", TO_MAIN_MENU, ""});
    give_up_execution();
}

/// What a box at column 10 has room for in a line, and below its other lines.
constexpr std::size_t FINDING_WIDTH = 60;
// With the eight fixed lines of `show_file_finding` this makes a box of at most 16 lines.
constexpr std::size_t MOST_FINDING_LINES = 8;

/// The first of the lines, and "..." in the place of the last one that fits when they are too many.
std::span<const std::string> cut_to_fit(std::vector<std::string>& lines) {
    // Ten lines become seven and "...", while exactly eight stay as they are. The caller's vector
    // itself is shortened, and the returned span points into it, so the vector must outlive the
    // span.
    if (lines.size() > MOST_FINDING_LINES) {
        lines.resize(MOST_FINDING_LINES);
        lines.back() = "...";
    }
    return lines;
}

/// A finding about a file from elsewhere, such as "POP_DIST(2) is 1, but must lie beyond the ring before it":
/// the value above the rule, so that the box stays narrow, each in lines that the box has room for.
void show_file_finding(std::string_view heading, std::string_view place, std::string_view finding) {
    // "POP_DIST(2) is 1, but must lie beyond the ring before it" is parted at the comma: the first
    // piece is "POP_DIST(2) is 1," and the second "but must lie beyond the ring before it.", with
    // the blank between them dropped.
    const std::size_t rule = finding.find(", but must ");
    const bool has_rule = rule != std::string_view::npos;
    // rule + 1 keeps the comma on the value. Without a rule the whole finding is one sentence and
    // gets its full stop here.
    std::vector<std::string> texts = toolkit::word_lines(
        std::string(has_rule ? finding.substr(0, rule + 1) : finding) + (has_rule ? "" : "."), FINDING_WIDTH);
    if (has_rule) {
        const std::vector<std::string> must =
            toolkit::word_lines(std::string(finding.substr(rule + 2)) + ".", FINDING_WIDTH);
        // Joined before the cut, so value and rule share the eight lines: a value of three lines
        // leaves five for the rule.
        texts.insert(texts.end(), must.begin(), must.end());
    }
    // Has a name because `lines` goes on viewing it after this statement; a temporary would be
    // destroyed at the semicolon.
    const std::string place_line = std::string(place) + ",";
    Lines lines{"", yellow("Execution aborted."), "", heading, yellow(place_line)};
    for (const std::string& text : cut_to_fit(texts)) {
        // Views the strings in `texts`, which must not grow or be changed from here until the box
        // has been shown.
        lines.emplace_back(text);
    }
    warn(error_box(6, 10), lines + Lines{"", TO_MAIN_MENU, ""});
    give_up_execution();
}

}  // namespace

// ---- Datasets and their names

void show_no_datasets() {
    tell(error_box(14, 19), {"", yellow("No datasets exist."), "", TO_MAIN_MENU, ""});
}

void show_dataset_read_error() {
    warn(error_box(5, 22), Lines{"", yellow("Error encountered while"), yellow("attempting to read the"),
                                 yellow("dataset file.")} +
                               see_guide());
}

void show_dataset_not_saved(std::string_view reason) {
    warn(error_box(5, 10), Lines{"", yellow("Dataset not saved."), "", "Its file would not read back:",
                                 reason, "", "The file on disk keeps what it held."} +
                               see_guide());
}

void show_dataset_exists(std::string_view name) {
    // Dataset names may come padded with blanks to the width of their field, so they are trimmed
    // for display.
    warn(menu_box(2, 3),
         {"", "Dataset", yellow(without_trailing_blanks(name)), "already exists.", "", CONTINUE, ""});
}

void show_name_too_short() {
    warn(menu_box(2, 3), {"", "Dataset name must", "contain at least", "1 character.", "", CONTINUE, ""});
}

void show_enter_new_name() {
    leave_on_screen(menu_box(2, 3), {"", "Please enter a new", "dataset name:", "", "", ""});
}

void show_cannot_create_dataset() {
    warn(menu_box(7, 14), limit_reached() + Lines{"One cannot be created.", "",
                                                  "Please press a key to return to MAIN MENU...", ""});
}

void show_cannot_save_new_name() {
    warn(menu_box(7, 14), limit_reached() + Lines{"This dataset cannot be saved", "under a new name.", "",
                                                  "Please press a key to return to SAVE MENU...", ""});
}

bool ask_modify_at_limit() {
    // `ask` is silent, so the warning sounds its own beep before the box appears.
    beep();
    // `limit_reached` begins and ends with an empty line, which sets it apart from the heading
    // above and the text below without further blanks.
    return ask(menu_box(5, 18),
               Lines{"", yellow("WARNING!")} + limit_reached() +
                   Lines{"After modifying a dataset, it cannot", "be saved under a new name.", "",
                         "Do you still want to", "modify a dataset (Y/N)? ", ""});
}

// ---- Entry screens

void show_columns_not_one() {
    warn(error_box(6, 21), {"", yellow("ERROR!"), "", "Columns do not sum to 1.0", "", RE_ENTER, ""});
}

void show_invalid_distance() {
    warn(error_box(9, 21), {"", yellow("The distance entered is not valid."), "",
                            "All distances must be between", "1 and 80000, inclusive.", "", RE_ENTER, ""});
}

void show_invalid_fraction() {
    warn(error_box(15, 21), {yellow("The fraction entered is not valid."), "",
                             "Allowable range is from 0.0 to 1.0", "", RE_ENTER});
}

// The shared passage ends in "loading", and the first line added here carries the sentence on.
void show_no_wind_files() {
    warn(error_box(6, 17), Lines{"", yellow("No wind files found!")} + how_to_add_files() +
                               Lines{"the wind files onto your hard disk.", "", CONTINUE, ""});
}

void show_no_population_files() {
    warn(error_box(6, 17), Lines{"", yellow("No population files found!")} + how_to_add_files() +
                               Lines{"the population files onto your", "hard disk.", "", CONTINUE, ""});
}

void show_state_read_error(int error_number) {
    warn(error_box(5, 21),
         Lines{"", yellow(numbered_error(error_number)), yellow("attempting to read state data.")} +
             see_guide());
}

void show_bad_state_figure(int error_number, int line, const StateFault& fault) {
    const std::string place = std::string(STATES_FILE) + ", line " + std::to_string(line) + ":";
    warn(error_box(5, 21),
         Lines{"", yellow(numbered_error(error_number)), yellow("attempting to read state data."), "",
               std::string_view(place), yellow(fault.item), std::string_view(fault.fault)} +
             see_guide());
}

// ---- Nuclides and chains

bool ask_add_duplicate_nuclide(std::string_view nuclide) {
    beep();
    return ask(error_box(7, 23), {"", "The selected nuclide", yellow(without_trailing_blanks(nuclide)),
                                  "already appears in the list.", "", "Do you want to add it (Y/N)? ", ""});
}

void show_nuclide_list_full() {
    warn(error_box(7, 19), {"", yellow("Nuclide list is full."), "", "Additional nuclides cannot be added",
                            "until one or more are deleted.", "", CONTINUE, ""});
}

// Serves two cases. With a `fault` the place ends in a colon and the nuclide and its fault follow;
// without one the box names just the file and line, and `nuclide` is not shown even if given.
void show_nuclide_read_error(int error_number, int line, std::string_view nuclide, std::string_view fault) {
    const std::string place =
        std::string(CATALOGUE_FILE) + ", line " + std::to_string(line) + (fault.empty() ? "" : ":");
    const std::string heading = numbered_error(error_number);
    // The list is built in steps, so `place` and `heading` are variables that last until `warn`
    // returns.
    Lines lines{"",
                yellow(heading),
                yellow("attempting to read nuclide"),
                yellow("data.  Nuclide will not "),
                yellow("be added to the list."),
                "",
                std::string_view(place)};
    if (!fault.empty()) {
        lines = lines + Lines{yellow(nuclide), fault};
    }
    warn(error_box(5, 21), lines + see_guide());
}

bool ask_add_chain(const Chain& chain) {
    // Takes the first member as the start of the chain, so `chain.members` must not be empty.
    return ask(menu_box(7, 23), {"", "The selected nuclide", yellow(chain.members.front().name),
                                 "is the beginning of the", chain.name, "", "Add the chain (Y/N)? ", ""});
}

void show_chain_does_not_fit(const Chain& chain) {
    // `tell` instead of `warn`: this box appears without a beep.
    tell(menu_box(7, 19), {"", yellow("Cannot add the"), yellow(chain.name), "", "There is not enough space",
                           "left in the list.", "", PLEASE_CONTINUE, ""});
}

bool ask_delete_chain(const Chain& chain, std::string_view nuclide) {
    // Uses the alert colours, unlike the question about adding a chain, though it does not beep
    // either.
    return ask(error_box(7, 23), {"", "The nuclide", yellow(without_trailing_blanks(nuclide)),
                                  "is a member of the", chain.name, "", "Delete the chain (Y/N)? ", ""});
}

void show_release_needs_nuclide() {
    show_needs_nuclide("RELEASE DATA cannot be");
}

void show_size_class_needs_nuclide() {
    show_needs_nuclide("SIZE & CLASS DATA cannot be");
}

// ---- Executing and printing

bool ask_overwrite_output(std::string_view name) {
    return ask(menu_box(7, 26),
               {"", "Output for dataset", yellow(name), "already exists.", "", "Overwrite it (Y/N)? ", ""});
}

void show_returning_to_main_menu() {
    // Also the last step of `give_up_execution`, so a change to this box shows after each aborted
    // execution too.
    leave_on_screen(menu_box(7, 29), {"", "Returning to", "MAIN MENU...", ""});
}

void show_executing_dataset(std::string_view name) {
    leave_on_screen(menu_box(7, 27), {"", "Executing dataset", yellow(name), ""});
}

void show_printing() {
    leave_on_screen(menu_box(8, 29), {"", yellow("Printing..."), ""});
}

void show_cannot_execute(std::string_view name, RunType run_type) {
    // A population run needs one thing more, the population file, and so the entries after it are
    // numbered one higher. Trailing blanks bring each entry to 24 characters, the length of the
    // longest, which keeps the numbers in one column even where lines are centred; a reworded
    // entry needs the same length.
    const Lines needs =
        run_type == RunType::population
            ? Lines{"(1) state               ", "(2) population file     ", "(3) wind file           ",
                    "(4) at least one nuclide"}
            : Lines{"(1) state               ", "(2) wind file           ", "(3) at least one nuclide"};
    tell(menu_box(5, 19),
         Lines{"", "Cannot execute dataset", yellow(without_trailing_blanks(name)), "",
               "One or more of the following have", "not been selected:               ", ""} +
             needs + Lines{"", PLEASE_CONTINUE, ""});
    give_up_execution();
}

void show_bad_field(const BadField& bad) {
    // A text from a dataset file edited by hand may be as long as its field.
    constexpr std::size_t WIDTH = 54;
    // Named, as `lines` views it until the box is shown. The same holds for `fault` below, whose
    // strings are wrapped copies and not part of `bad`.
    const std::string screen = "On the " + std::string(bad.screen) + " screen,";
    Lines lines{"", yellow("Execution aborted."), "", std::string_view(screen), yellow(bad.field)};
    std::vector<std::string> fault = toolkit::word_lines(bad.fault, WIDTH);
    for (const std::string& line : cut_to_fit(fault)) {
        lines.emplace_back(line);
    }
    // The advice is added after the cut, so a long fault cannot push it out; an empty one leaves
    // no blank line behind.
    if (!bad.advice.empty()) {
        lines.emplace_back(bad.advice);
    }
    warn(error_box(7, 17), lines + Lines{"", TO_MAIN_MENU, ""});
    give_up_execution();
}

void show_bad_wind_field(std::string_view file, const BadWindField& bad) {
    // Wide enough for "is 1.813, but must not be above the arithmetic mean, 1.297."
    warn(error_box(7, 10),
         {"", yellow("Execution aborted."), "", "In wind file", yellow(file), std::string_view(bad.place),
          yellow(bad.item), std::string_view(bad.fault), "", TO_MAIN_MENU, ""});
    give_up_execution();
}

void show_bad_parameter(const BadParameter& bad) {
    const std::string place = "In " + bad.place + ",";
    Lines lines = {"", yellow("Execution aborted."), "", std::string_view(place)};
    // A copy, because `cut_to_fit` may shorten the vector it gets and `bad` is const. These faults
    // come as separate lines already and are not wrapped here, just limited in number.
    std::vector<std::string> fault = bad.fault;
    for (const std::string& line : cut_to_fit(fault)) {
        lines.push_back(yellow(line));
    }
    warn(error_box(7, 12), lines + Lines{"", std::string_view(bad.advice), "", TO_MAIN_MENU, ""});
    give_up_execution();
}

void show_bad_population_file(const PopulationFault& bad) {
    // The finding goes through the same split at ", but must " as one about a wind file, so the
    // wording of both has to keep that phrase to be divided.
    show_file_finding("In population file", bad.place, bad.fault);
}

void show_unreadable_wind_file(std::string_view place, std::string_view finding) {
    show_file_finding("In wind file", place, finding);
}

void show_population_file_not_found(std::string_view file) {
    // The population file's name is trimmed here; the wind file's name below is passed on as it
    // stands.
    show_file_not_found("Population file", without_trailing_blanks(file));
}

void show_population_file_error(std::string_view file) {
    // Passes TO_MAIN_MENU to `see_guide` because `give_up_execution` follows, so the prompt tells
    // truly what the key does.
    warn(error_box(6, 17), Lines{"", yellow("Execution aborted."), "", "Error encountered while",
                                 "reading from population file", yellow(without_trailing_blanks(file))} +
                               see_guide(TO_MAIN_MENU));
    give_up_execution();
}

void show_wind_file_not_found(std::string_view file) {
    show_file_not_found("Wind file", file);
}

void show_dump_write_error() {
    // Keeps the default prompt and does not call `give_up_execution`: a failed dump does not send
    // the user back to the main menu from here.
    warn(error_box(5, 22), Lines{"", yellow("Error encountered while"), yellow("attempting to write the"),
                                 yellow("nuclide dump file.")} +
                               see_guide());
}

}  // namespace datasets
