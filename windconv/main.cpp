// HORVIK turns a STAR joint-frequency file into a wind file.
#include <cstdlib>

#include "platform/program.h"
#include "platform/terminal.h"
#include "windconv/converter.h"

int main() {
    return platform::run_program("HORVIK", [] {
        platform::Terminal terminal;
        windconv::HORVIK(terminal);
        return EXIT_SUCCESS;
    });
}
