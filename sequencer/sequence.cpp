#include "sequencer/sequence.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ascii.h"
#include "platform/commands.h"
#include "platform/screen.h"
#include "sequencer/control_files.h"
#include "toolkit/console.h"
#include "toolkit/keyboard.h"

namespace sequencer {
namespace {

using formats::OptionCode;
using formats::RunStatus;
using enum formats::RunStatus;

constexpr std::uint32_t REQUIRED_MEMORY_BYTES = 420000;
/// The figures shown count kestarun itself in, for the user sees the memory without it.
constexpr std::uint32_t OWN_MEMORY_BYTES = 65000;

/// Ends kestarun at once, and leaves RUNINFO as it is. Its text is the message.
class Fatal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void require_memory(std::uint32_t free_memory) {
    if (free_memory < REQUIRED_MEMORY_BYTES) {
        throw Fatal("Insufficient memory available -- system terminated.\n[Available = " +
                    std::to_string(free_memory + OWN_MEMORY_BYTES) + " bytes, Required = " +
                    std::to_string(REQUIRED_MEMORY_BYTES + OWN_MEMORY_BYTES) + " bytes]");
    }
}

constexpr std::string_view PRESS_ANY_KEY = "  Press any key to continue...";

/// Under what the programs have left on the screen. A key typed for the program does not count.
void pause_with(const std::string& message, std::ostream& messages) {
    toolkit::flush_keyboard();
    toolkit::console().release();
    messages << message << PRESS_ANY_KEY << std::flush;
    toolkit::console().read_key_in_place();
    messages << '\n' << std::flush;
}

/// Tells whether a signal ended the program, which the user is told: a program that was killed may not
/// have done what the status that it left says. How else it ended is not looked at.
///
/// The interpreter becomes the program, for each command is one program and its word. So the program leads
/// its job and is the child that ends when kestarun does, and no shell is left to report its end over its
/// picture. One that is missing is reported by the interpreter, which then ends as before.
bool start(const std::string& command, std::ostream& messages) {
    const std::optional<platform::CommandEnd> end =
        platform::run_command(toolkit::console(), "exec " + command);
    const std::string program = platform::to_upper(command.substr(0, command.find(' ')));
    if (!end) {
        throw Fatal("Error executing " + program + "...program terminated.");
    }
    if (!end->signal) {
        return false;
    }
    pause_with(signal_notice(program, *end->signal), messages);
    return true;
}

/// The word makes the main menu open on the entry that the user chose last.
std::string kesta_command(OptionCode option_code, const std::string& previous) {
    switch (option_code) {
        case OptionCode::modify:
        case OptionCode::quit: return "KESTA MODIFY";
        case OptionCode::create: return "KESTA CREATE";
        case OptionCode::remove: return "KESTA DELETE";
        case OptionCode::execute: return "KESTA EXECUTE";
        case OptionCode::print: return "KESTA PRINT";
        default: return previous;
    }
}

RunStatus run_kesta(const std::string& command, std::ostream& messages) {
    // A KESTA that dies or is missing must not be taken to have left the status of an earlier program.
    const bool old_status_is_gone = remove_runinfo();
    start(command, messages);
    const RunStatus run_status = read_runinfo();
    if (run_status == RUN_STATUS_UNREADABLE || !old_status_is_gone) {
        throw Fatal("Error reading RUNINFO...program terminated.");
    }
    return run_status;
}

void run_talmek(std::ostream& messages) {
    if (start("TALMEK", messages) || read_runinfo() == RUN_STATUS_NEXT) {
        return;
    }
    // KESTA is about to wipe the screen, and the reports of an earlier run would pass for this one's.
    pause_with("TALMEK did not finish; see ERROR.FIL.", messages);
}

enum class Next { kesta, give_up };

/// Each program finds the status "end" and replaces it as its last act. So when one stops half way, the
/// next does not run on incomplete results.
Next run_computation(std::ostream& messages) {
    write_runinfo(RUN_STATUS_END);
    for (const char* program : {"default", "TRAVEX"}) {
        start(program, messages);
        switch (read_runinfo()) {
            case RUN_STATUS_END: return Next::give_up;
            case RUN_STATUS_EDIT: return Next::kesta;
            case RUN_STATUS_NEXT: write_runinfo(RUN_STATUS_END); break;
            default: break;
        }
    }
    run_talmek(messages);
    return Next::kesta;
}

/// Gives the exit status.
int run_passes(std::ostream& messages) {
    OptionCode option_code = OptionCode::modify;
    std::string command = "KESTA";
    for (;;) {
        option_code = read_option(option_code);
        command = kesta_command(option_code, command);
        const RunStatus run_status = run_kesta(command, messages);
        if (run_status == RUN_STATUS_END) {
            return EXIT_SUCCESS;
        }
        if (run_status == RUN_STATUS_NEXT && run_computation(messages) == Next::give_up) {
            return EXIT_FAILURE;
        }
    }
}

}  // namespace

std::string signal_notice(const std::string& program, int signal) {
    constexpr std::string_view SEPARATOR = ": ";
    const std::string number = " (signal " + std::to_string(signal) + ").";
    // The system's names leave room to spare; the cut keeps the promise for a longer one.
    const std::size_t fixed = program.size() + SEPARATOR.size() + number.size() + PRESS_ANY_KEY.size();
    const std::size_t room =
        platform::SCREEN_COLUMNS - std::min<std::size_t>(fixed, platform::SCREEN_COLUMNS);
    return program + std::string(SEPARATOR) + platform::signal_name(signal).substr(0, room) + number;
}

int run_suite(std::uint32_t free_memory, std::ostream& messages) {
    try {
        require_memory(free_memory);
        start("intro", messages);
        const int exit_status = run_passes(messages);
        remove_runinfo();
        return exit_status;
    } catch (const Fatal& fatal) {
        toolkit::console().release();
        // Whole lines, so that what the shell prints next begins below them.
        messages << fatal.what() << '\n' << std::flush;
        return EXIT_FAILURE;
    }
}

}  // namespace sequencer
