#include "platform/commands.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ascii.h"
#include "platform/process.h"

namespace platform {
namespace {

/// A shell's status for a command that a signal ended is this and the signal's number.
constexpr int SIGNAL_STATUS = 128;

}  // namespace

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
    // The interpreter may have become the program, or waited for it. So a signal that ended the program
    // shows as the interpreter's own end, or as its status 128 + n, as every such shell reports it. The
    // first looks the same as a signal that ended the interpreter alone, but then the program was ended
    // with the rest of the job. The second looks the same as a program that chose the status, which none
    // of the suite's programs does.
    int signal = 0;
    if (WIFSIGNALED(*status)) {
        signal = WTERMSIG(*status);
    } else if (const int exit_status = WEXITSTATUS(*status); exit_status > SIGNAL_STATUS) {
        signal = exit_status - SIGNAL_STATUS;
    }
    // The terminal's own keys for these have ended, or were meant to end, this program too.
    if (signal == 0 || signal >= NSIG || signal == SIGINT || signal == SIGQUIT) {
        return CommandEnd{};
    }
    return CommandEnd{signal};
}

}  // namespace platform
