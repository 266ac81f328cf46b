#include "platform/commands.h"

#include <cstdlib>
#include <string>

#include "platform/ascii.h"
#include "platform/process.h"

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
    return run_job({interpreter, "-c", std::string(command_line)}).has_value();
}

}  // namespace platform
