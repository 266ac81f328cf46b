// KESTA under arbitrary keys, started again and again as kestarun would. Every dataset that it saves can be
// read back, and the batch programs can read every number of an INPUT.DAT that it writes.
#include "datasets/screens/entry/editor.h"
#include "datasets/storage/dataset_file.h"
#include "formats/run_input.h"
#include "platform/paths.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/dataset_manager.h"
#include "tests/fuzz/promise.h"
#include "tests/support/starter_root.h"

namespace fuzz {
namespace {

using namespace platform::key;
using datasets::EntryScreen;
using platform::Key;
using platform::MemoryConsole;

constexpr Key KEYS[] = {
    ENTER, ENTER, ENTER, SPACE, SPACE, UP,      DOWN,      DOWN,   LEFT,    RIGHT,      HOME,
    END,   TAB,   ESC,   F1,    F2,    PAGE_UP, PAGE_DOWN, INSERT, DELETE,  BACKSPACE,  ALT_D,
    'y',   'n',   F3,    F10,   '.',   '-',     'e',       '9',    UNKNOWN, CTRL_BREAK,
};

void repeat(MemoryConsole& console, Key key, std::size_t times) {
    for (; times > 0; --times) {
        console.press(key);
    }
}

/// From any field of the editor.
void go_to(MemoryConsole& console, EntryScreen screen) {
    console.press(F2, HOME);
    repeat(console, DOWN, static_cast<std::size_t>(screen));
    console.press(ENTER);
}

/// The same one several times over, to fill the list. Decay chains begin with these letters.
void add_nuclides(MemoryConsole& console, Choices& choices) {
    const Key initial = choices.one_of(std::string_view("bcmptu"));
    const std::size_t place = choices.below(16);
    go_to(console, EntryScreen::nuclide_list);
    for (std::size_t times = 1 + choices.below(6); times > 0; --times) {
        console.press(SPACE);
        repeat(console, initial, place);
        console.press(ENTER, "yy");
    }
}

/// Single keys alone would seldom get far, so some choices stand for what a user does in one go.
void add_keys(MemoryConsole& console, Choices& choices) {
    enum Step {
        CHARACTER,
        HOLD_KEY,
        NUMBER,
        GO_TO_SCREEN,
        CHOOSE,
        ADD_NUCLIDES,
        DELETE_NUCLIDE,
        SAVE,
        SAVE_AS,
        STEPS = 14
    };
    const std::size_t step = choices.below(STEPS);
    const std::size_t count = choices.below(40);
    switch (step) {
        case CHARACTER: console.press(static_cast<Key>(1 + choices.below('~'))); break;
        case HOLD_KEY: repeat(console, choices.one_of(KEYS), count); break;
        case NUMBER: console.press(ALT_D, odd_number(choices), ENTER); break;
        case GO_TO_SCREEN:
            go_to(console,
                  static_cast<EntryScreen>(choices.below(static_cast<int>(EntryScreen::size_class) + 1)));
            repeat(console, DOWN, count / 4);
            break;
        case CHOOSE: console.press(SPACE, choices.one_of(KEYS), ENTER); break;
        case ADD_NUCLIDES: add_nuclides(console, choices); break;
        case DELETE_NUCLIDE:
            go_to(console, EntryScreen::nuclide_list);
            repeat(console, DOWN, count);
            console.press(DELETE, "y");
            break;
        case SAVE: console.press(ESC, ENTER, ENTER, ENTER); break;
        case SAVE_AS: console.press(ESC, ENTER, DOWN, ENTER, odd_number(choices), ENTER, ENTER); break;
        default: console.press(choices.one_of(KEYS)); break;
    }
}

void check_files(const test_support::StarterRoot& root) {
    for (const std::string& name : root.names("DATASETS")) {
        try {
            datasets::load_dataset("DATASETS/" + name);
        } catch (const datasets::DatasetFormatError& error) {
            promise(false, name + " cannot be read back: " + error.what());
        }
    }
    if (root.has("INPUT.DAT")) {
        formats::read_run_input(formats::ReadFor::TRAVEX);
        formats::read_run_input(formats::ReadFor::TALMEK);
    }
}

}  // namespace

void try_input(Choices& choices) {
    const test_support::StarterRoot root;
    for (const char* report : {"stack.SYN", "stack.SUM", "stack.GEN", "radon.CHI", "town.SYN"}) {
        root.write(std::string("OUTPUT/") + report, "A report\r\n");
    }
    constexpr std::string_view COMMAND_WORDS[] = {"MODIFY", "MODIFY", "CREATE", "DELETE", "PRINT", "SELECT"};
    std::string_view command_word = choices.one_of(COMMAND_WORDS);
    MemoryConsole console;
    console.press(ENTER);
    if (command_word == "CREATE") {
        console.press("New");
    }
    repeat(console, DOWN, choices.below(3));
    console.press(ENTER);
    while (!choices.used_up()) {
        add_keys(console, choices);
    }
    // Wherever the keys have led, try to save, and then to execute.
    console.press(ESC, ENTER, ENTER, ESC, ENTER, ENTER, "y");

    while (run_kesta(console, command_word)) {
        check_files(root);
        command_word = "EXECUTE";
    }
    platform::start_in(root.path());
    check_files(root);
}

}  // namespace fuzz
