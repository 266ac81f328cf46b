/*
 * Drives a program through its terminal as a person would: wait for a text, move the highlight to
 * an entry, press a key. The steps build on see() and move_to(), where require() turns a wait that
 * failed into an exception. They share no state but the screen, so each must start where the one
 * before it ended. save(), go_to_screen() and choose_from_list() press their first key without
 * waiting, and their callers must have seen the right screen.
 */
#include "tests/suite/user.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

namespace suite {
namespace {

using namespace platform::key;
using toolkit::print_style;

/// More than any menu or any letter of a list has entries.
constexpr int MAX_MOVES = 60;

// An exception ends the whole test from any depth of nested steps, where an ASSERT_ macro would
// only leave the innermost function.
void require(const testing::AssertionResult& result) {
    if (!result) {
        throw std::runtime_error(result.message());
    }
}

test_support::Launch with_interpreter(test_support::Launch launch) {
    launch.environment["COMSPEC"] = "/bin/sh";
    return launch;
}

}  // namespace

User::User(test_support::Launch launch) : terminal(with_interpreter(std::move(launch))) {
    see_main_menu();
}

// Looks through all the output, not just the last screen. It records a failure instead of
// throwing, since an exception leaving a destructor would end the test program.
User::~User() {
    for (const char* sign : {"Sanitizer", "runtime error"}) {
        if (const std::size_t found = terminal.output().find(sign); found != std::string::npos) {
            ADD_FAILURE() << terminal.output().substr(found);
        }
    }
}

void User::see(std::string_view text) {
    require(terminal.shows(text));
}

void User::see_main_menu() {
    see("Modify dataset");
}

// Joins the rows into one string, so that a message broken at the edge is found whole. row() drops
// trailing blanks, hence the padding: without it, a message that wraps just after a space would
// lose that space.
void User::see_message(std::string_view message) {
    const auto is_shown = [&] {
        std::string rows;
        for (int index = 0; index < platform::SCREEN_ROWS; ++index) {
            std::string row = terminal.screen().row(index);
            row.resize(std::max<std::size_t>(row.size(), platform::SCREEN_COLUMNS), ' ');
            rows += row;
        }
        return rows.find(message) != std::string::npos;
    };
    require(terminal.wait_until(is_shown) << "waited for: " << message);
}

// Presses `key` until the highlighted text contains `entry`, and presses nothing if it already
// does. Waiting for the highlight to change keeps keys from being typed ahead, and a key that
// moves nothing ends in an exception. MAX_MOVES stops a search that goes round in circles.
void User::move_to(std::string_view entry, print_style highlight, platform::Key key) {
    const auto highlighted = [&] { return terminal.screen().text_in(toolkit::attribute_of(highlight)); };
    for (int moves = 0; moves < MAX_MOVES; ++moves) {
        const std::string before = highlighted();
        if (before.find(entry) != std::string::npos) {
            return;
        }
        terminal.press(key);
        require(terminal.wait_until([&] { return highlighted() != before; }) << "on the way to: " << entry);
    }
    require(testing::AssertionFailure() << "cannot reach " << entry << " on:\n" << terminal.screen().text());
}

void User::choose_from_main_menu(std::string_view entry) {
    see_main_menu();
    move_to(entry, print_style::box_highlight, DOWN);
    terminal.press(ENTER);
}

void User::choose(std::string_view entry) {
    see(entry);
    move_to(entry, print_style::selection_bar, DOWN);
    terminal.press(ENTER);
}

void User::choose_from_list(std::string_view entry) {
    constexpr std::string_view LIST_HELP = "<letter> Search";
    terminal.press(SPACE);
    see(LIST_HELP);
    // The first letter is the search key: for "CO-60" it presses C until the bar stands on that
    // entry.
    move_to(entry, print_style::selection_bar, static_cast<platform::Key>(entry.front()));
    terminal.press(ENTER);
    require(terminal.no_longer_shows(LIST_HELP));
}

void User::choose_dataset(std::string_view name) {
    see("SELECT DATASET TO");
    move_to(name, print_style::active, DOWN);
    terminal.press(ENTER);
}

void User::tag(std::string_view report) {
    see("Tag/Untag");
    move_to(report, print_style::box_highlight, DOWN);
    on(report, SPACE);
    see("* ► " + std::string(report));
}

void User::modify(std::string_view dataset) {
    choose_from_main_menu("Modify dataset");
    choose_dataset(dataset);
    see("FACILITY INFORMATION");
}

void User::go_to_screen(std::string_view entry) {
    terminal.press(F2);
    choose(entry);
    // The menu writes "Release Data" where the screen's own heading is "RELEASE DATA", so the
    // entry vanishes once the menu has closed.
    require(terminal.no_longer_shows(entry));
}

void User::save() {
    terminal.press(ESC);
    choose("Save changes");
    choose("Save under the same dataset name");
}

void User::leave_datasets() {
    on("SELECT DATASET TO", ESC);
    see_main_menu();
}

void User::execute(std::string_view dataset) {
    choose_from_main_menu("Execute");
    choose_dataset(dataset);
}

// Only for a dataset that has reports: without the question, the wait for it fails and throws.
void User::execute_again(std::string_view dataset) {
    execute(dataset);
    on("Overwrite it (Y/N)?", "y");
}

int User::quit() {
    choose_from_main_menu("Quit");
    return terminal.exit_status();
}

}  // namespace suite
