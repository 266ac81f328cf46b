#include "sequencer/sequence.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/ascii.h"
#include "platform/commands.h"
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
                    std::to_string(REQUIRED_MEMORY_BYTES + OWN_MEMORY_BYTES) + " bytes]\n");
    }
}

void start(const std::string& command) {
    if (!platform::run_command(toolkit::console(), command)) {
        const std::string program = command.substr(0, command.find(' '));
        throw Fatal("Error executing " + platform::to_upper(program) + "...program terminated.");
    }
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

RunStatus run_kesta(const std::string& command) {
    // A KESTA that dies or is missing must not be taken to have left the status of an earlier program.
    const bool old_status_is_gone = remove_runinfo();
    start(command);
    const RunStatus run_status = read_runinfo();
    if (run_status == RUN_STATUS_UNREADABLE || !old_status_is_gone) {
        throw Fatal("Error reading RUNINFO...program terminated.");
    }
    return run_status;
}

void run_talmek(std::ostream& messages) {
    start("TALMEK");
    if (read_runinfo() == RUN_STATUS_NEXT) {
        return;
    }
    // KESTA is about to wipe the screen, and the reports of an earlier run would pass for this one's.
    toolkit::flush_keyboard();
    toolkit::console().release();
    messages << "TALMEK did not finish; see ERROR.FIL.  Press any key to continue..." << std::flush;
    toolkit::console().read_key_in_place();
    messages << '\n' << std::flush;
}

enum class Next { kesta, give_up };

/// Each program finds the status "end" and replaces it as its last act. So when one stops half way, the
/// next does not run on incomplete results.
Next run_computation(std::ostream& messages) {
    write_runinfo(RUN_STATUS_END);
    for (const char* program : {"default", "TRAVEX"}) {
        start(program);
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
        const RunStatus run_status = run_kesta(command);
        if (run_status == RUN_STATUS_END) {
            return EXIT_SUCCESS;
        }
        if (run_status == RUN_STATUS_NEXT && run_computation(messages) == Next::give_up) {
            return EXIT_FAILURE;
        }
    }
}

}  // namespace

int run_suite(std::uint32_t free_memory, std::ostream& messages) {
    try {
        require_memory(free_memory);
        start("intro");
        const int exit_status = run_passes(messages);
        remove_runinfo();
        return exit_status;
    } catch (const Fatal& fatal) {
        toolkit::console().release();
        messages << fatal.what() << std::flush;
        return EXIT_FAILURE;
    }
}

}  // namespace sequencer
