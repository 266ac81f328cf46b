// intro, which kestarun starts once before the first main menu.
#include <cstdlib>

#include "platform/program.h"
#include "platform/terminal.h"
#include "sequencer/title_screen.h"
#include "toolkit/console.h"

int main() {
    return platform::run_program("intro", [] {
        platform::Terminal terminal;
        const toolkit::ConsoleInUse in_use(terminal);
        sequencer::show_title_screen();
        return EXIT_SUCCESS;
    });
}
