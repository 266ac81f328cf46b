#include "platform/commands.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ascii.h"
#include "platform/process.h"

namespace platform {
std::string signal_name(int signal) {
    const char* name = ::strsignal(signal);
    return name != nullptr ? name : "unknown";
}

std::optional<CommandEnd> run_command(Console& console, std::string_view command_line) {
    if (equal_ignoring_case(command_line, "cls")) {
        console.screen() = Screen();
        console.show();
        console.release();
        return CommandEnd{};
    }
    console.release();
    const char* interpreter = std::getenv("COMSPEC");
    if (interpreter == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> status = run_job({interpreter, "-c", std::string(command_line)});
    if (!status) {
        return std::nullopt;
    }
    // Only the interpreter's own death counts, which is that of a program that it became by exec. An exit
    // status of 128 + n, which shells give for a program that a signal ended, may as well be one that the
    // program chose, or that a script passed on from one that it ran.
    const int signal = WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
    // The terminal's own keys for these have ended, or were meant to end, this program too.
    if (signal == 0 || signal == SIGINT || signal == SIGQUIT) {
        return CommandEnd{};
    }
    return CommandEnd{signal};
}

}  // namespace platform
