// The command interpreter: the POSIX shell that the environment variable COMSPEC names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

/// How a command ended, as far as the interpreter tells.
struct CommandEnd {
    /// That ended the interpreter, or the program that it became by exec; not an interrupt or a quit,
    /// which end the program that waits for it as well.
    std::optional<int> signal;
};

/// The system's name for a signal, such as "Killed".
std::string signal_name(int signal);

/// Releases the console, hands `command_line` to the interpreter and waits for it to end. Commands are
/// found in the root directory first, then on PATH.
///
/// Gives nothing when the interpreter could not be started. Of how the command ended only a death by a
/// signal is looked at. "cls" needs no interpreter: it clears the screen, and standard output goes on at
/// its top.
std::optional<CommandEnd> run_command(Console& console, std::string_view command_line);

}  // namespace platform
