// The install step. It runs in the user's root directory.
#include <cstdlib>

#include "library/root_directory.h"
#include "platform/program.h"

int main() {
    return platform::run_program("install_starter_data", [] {
        library::install_starter_data(STARTER_ROOT);
        return EXIT_SUCCESS;
    });
}
