#include "platform/program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/ascii.h"
#include "platform/files.h"

namespace platform {

int run_program(std::string_view name, const std::function<int()>& body) {
    // A file that outgrows the user's limit is a failed write like any other, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    remove_leftovers();  // of a run that was killed
    try {
        return body();
    } catch (const std::exception& error) {
        std::fputs((std::string(name) + ": " + printable(error.what()) + "\n").c_str(), stderr);
        return EXIT_FAILURE;
    }
}

}  // namespace platform
