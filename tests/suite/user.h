// Someone at a terminal on which kestarun runs.
//
// Menus, lists and boxes throw away keys that were typed ahead, so every step first waits for the screen
// to show what it is about. When that never comes, it throws with a picture of the screen.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/pseudo_terminal.h"
#include "toolkit/styles.h"

namespace suite {

class User {
public:
    /// By default starts the kestarun of the current directory. Returns at the main menu.
    explicit User(test_support::Launch launch = {.program = "./kestarun"});
    /// Fails the test if a sanitizer spoke: kestarun ignores exit statuses, and KESTA wipes the screen.
    ~User();

    void see(std::string_view text);
    void see_main_menu();
    /// Waits for a message of standard error or output, which the terminal wraps at its edge.
    void see_message(std::string_view message);

    /// Types keys and texts as soon as the screen shows `text`.
    template <typename... Steps>
    void on(std::string_view text, const Steps&... steps) {
        see(text);
        terminal.press(steps...);
    }

    void choose_from_main_menu(std::string_view entry);
    /// From a menu in a box.
    void choose(std::string_view entry);
    /// Opens the list of the current field, and searches it by first letter.
    void choose_from_list(std::string_view entry);
    void choose_dataset(std::string_view name);
    /// Moves to a report in the menu of a dataset's reports, and tags it.
    void tag(std::string_view report);

    /// From the main menu to the first entry screen.
    void modify(std::string_view dataset);
    /// From any entry screen; `entry` is that of the SCREEN MENU.
    void go_to_screen(std::string_view entry);
    /// From any entry screen, under the same name.
    void save();
    /// From the choice of a dataset back to the main menu.
    void leave_datasets();
    /// From the main menu. It does not wait for the run.
    void execute(std::string_view dataset);
    /// The same for a dataset that has results.
    void execute_again(std::string_view dataset);
    /// From the main menu. Gives kestarun's exit status when every program has ended.
    int quit();

    test_support::PseudoTerminal terminal;

private:
    void move_to(std::string_view entry, toolkit::print_style highlight, platform::Key key);
};

}  // namespace suite
