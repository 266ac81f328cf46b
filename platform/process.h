// Child processes, for the command interpreter and the printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where commands are looked for, in the form of PATH: the root directory, then the user's own PATH.
std::string command_search_path();

struct Child {
    std::vector<std::string> arguments;  ///< the first names the program
    /// When given, it is the child's standard input, and what the child writes is dropped.
    std::optional<std::string_view> input;
    /// A job of its own, with the terminal (tty::run_job), as the user's shell runs a command. Not with
    /// input.
    bool is_job = false;
};

enum class ChildResult { not_started, failed, succeeded };

/// Runs the child, with `command_search_path` as its PATH, and waits for it to end.
/// One that does not take all of its input has failed.
ChildResult run_child(const Child& child);

}  // namespace platform
