// kestarun, with which the user starts the suite in its root directory.
#include <iostream>

#include "platform/free_memory.h"
#include "platform/program.h"
#include "platform/terminal.h"
#include "sequencer/sequence.h"
#include "toolkit/console.h"

namespace {

/// Without a terminal nobody sees a box or can close it, but the message that follows must still get out.
class Unattended : public platform::Console {
public:
    void show() override {}
    void delay(std::chrono::milliseconds /*time*/) override {}
    platform::Key read_key() override { return platform::key::ENTER; }
    bool key_waiting() override { return false; }
    void bell() override {}
    bool printer_ready() override { return false; }
    bool print(std::string_view /*bytes*/) override { return false; }
};

int run_on(platform::Console&& console) {
    const toolkit::ConsoleInUse in_use(console);
    return sequencer::run_suite(platform::free_memory(), std::cout);
}

}  // namespace

int main() {
    return platform::run_program("kestarun", [] {
        return platform::Terminal::is_present() ? run_on(platform::Terminal(platform::Backdrop::kept))
                                                : run_on(Unattended());
    });
}
