// The input files of default. TALMEK must be able to read the front page that it makes.
#include "tabulator/input/front_page.h"
#include "tests/fuzz/batch_programs.h"
#include "tests/fuzz/damage.h"
#include "tests/support/starter_root.h"

void fuzz::try_input(Choices& choices) {
    const Victim victims[] = {{"INPUT.DAT", 10}, {"DEFAULT.DAT"}};
    // Only the starter parameters begin with a note for the front page.
    static const std::string parameters = test_support::StarterRoot().read("DEFAULT.DAT");
    const test_support::ScratchRoot root;
    copy_worked_case(root, choices);
    root.write("DEFAULT.DAT", parameters);
    damage(root, victims, choices);
    if (run_default(root)) {
        tabulator::read_front_page();
    }
}
