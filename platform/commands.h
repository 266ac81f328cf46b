// The command interpreter: the POSIX shell that the environment variable COMSPEC names.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace platform {

/// Releases the console, hands `command_line` to the interpreter and waits for it to end. Commands are
/// found in the root directory first, then on PATH.
///
/// Tells whether the interpreter could be started; what became of the command is not looked at.
/// "cls" needs no interpreter: it clears the screen, and standard output goes on at its top.
bool run_command(Console& console, std::string_view command_line);

}  // namespace platform
