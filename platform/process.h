// Child processes, for the command interpreter and the printer.
#pragma once

#include <functional>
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
    /// When given, it is called whenever standard input has something to read while the child runs, and
    /// reads it.
    std::function<void()> on_input;
};

enum class ChildResult { not_started, failed, succeeded };

/// Runs the child, with `command_search_path` as its PATH, and waits for it to end.
/// One that does not take all of its input has failed.
///
/// A child started here ends when this process does, however this one ends: it gets a hangup, or a
/// request to terminate if it ignores hangups, and is killed if it ignores both. A program that the child
/// becomes by exec keeps that bond; one that it starts in turn does not, unless it does the same.
ChildResult run_child(const Child& child);

/// Runs `arguments` in the same way, but as a job of its own, with the terminal (tty::run_job), as the
/// user's shell runs a command. Gives the status with which it ended, as waitpid tells it; nothing when it
/// could not be started.
std::optional<int> run_job(std::vector<std::string> arguments);

}  // namespace platform
