// KESTA, the dataset manager.
#include <iostream>

#include "datasets/screens/program.h"
#include "platform/program.h"
#include "platform/terminal.h"
#include "toolkit/console.h"

int main(int argc, char* argv[]) {
    return platform::run_program("KESTA", [&] {
        platform::Terminal terminal;
        // Declared after the terminal it is given, so it is destroyed first, while that terminal
        // still exists, even when an exception passes.
        const toolkit::ConsoleInUse in_use(terminal);
        return datasets::run_dataset_manager(argc > 1 ? argv[1] : "", std::cout);
    });
}
