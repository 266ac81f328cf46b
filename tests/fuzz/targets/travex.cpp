// TRAVEX's input files. TALMEK gets whatever TRAVEX makes of them.
#include "tests/fuzz/batch_programs.h"
#include "tests/fuzz/damage.h"

void fuzz::try_input(Choices& choices) {
    const Victim victims[] = {
        {"INPUT.DAT", 10},         {"INPUT.DAT", 10},        {"INPUT.DAT", 10},
        {"INPUT.DAT", 10},         {"DEFAULT.DAT"},          {"DEFAULT.DAT"},
        {"WNDFILES/SITE.WND", 5},  {"WNDFILES/SITE.WND", 6}, {"WNDFILES/SITE.WND", 10},
        {"POPFILES/SITE.POP", 10}, {"REFA.DAT", 10},         {"ALLRAD.DAT", 10},
    };
    const test_support::ScratchRoot root;
    copy_worked_case(root, choices);
    damage(root, victims, choices);
    if (run_travex(root)) {
        run_talmek(root);
    }
}
