// The build step. It runs in the directory that is to hold the starter data.
#include <cstdlib>

#include "library/starter_data.h"
#include "platform/program.h"

int main() {
    return platform::run_program("make_starter_data", [] {
        library::make_starter_data(TABLES_DIRECTORY);
        return EXIT_SUCCESS;
    });
}
