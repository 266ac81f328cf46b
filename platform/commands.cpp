#include "platform/commands.h"

#include <cstdlib>
#include <string>

#include "platform/ascii.h"
#include "platform/process.h"
#include "platform/tty.h"

namespace platform {

bool run_command(Console& console, std::string_view command_line) {
    if (equal_ignoring_case(command_line, "cls")) {
        console.screen() = Screen();
        console.show();
        console.release();
        return true;
    }
    console.release();
    const char* interpreter = std::getenv("COMSPEC");
    if (interpreter == nullptr) {
        return false;
    }
    const Child child{.arguments = {interpreter, "-c", std::string(command_line)}};
    bool started = false;
    tty::lend([&] { started = run_child(child) != ChildResult::not_started; });
    return started;
}

}  // namespace platform
