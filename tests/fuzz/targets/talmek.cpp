// TALMEK's input files.
#include "tests/fuzz/batch_programs.h"
#include "tests/fuzz/damage.h"

void fuzz::try_input(Choices& choices) {
    const Victim victims[] = {
        {"INPUT.DAT", 10},    {"INPUT.DAT", 10},         {"DEFAULT.DAT"},
        {"DEFAULT.DAT"},      {"TRAVEX.TMP", 13},        {"VALDRIX1.DAT", 10},
        {"VALDRIX2.DAT", 10}, {"POPFILES/SITE.POP", 10}, {"SYNOP.TMP"},
    };
    const test_support::ScratchRoot root;
    root.copy_in(copy_worked_case(root, choices) / "expected/TRAVEX.TMP", "TRAVEX.TMP");
    damage(root, victims, choices);
    run_talmek(root);
}
