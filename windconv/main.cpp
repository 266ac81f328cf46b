// HORVIK turns a STAR joint-frequency file into a wind file.
#include "platform/files.h"
#include "platform/program.h"
#include "platform/terminal.h"
#include "windconv/converter.h"

int main() {
    // Unlike the suite, which keeps to its root directory, this writes wherever its user says.
    platform::set_write_reach(platform::WriteReach::anywhere);
    return platform::run_program("HORVIK", [] {
        platform::Terminal terminal;
        return windconv::HORVIK(terminal);
    });
}
