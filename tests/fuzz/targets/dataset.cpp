// A dataset file: read, saved again, shown on every screen, and executed.
#include <array>
#include <optional>

#include "datasets/model/chains.h"
#include "datasets/storage/dataset_file.h"
#include "formats/run_control.h"
#include "platform/files.h"
#include "tests/fuzz/batch_programs.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/dataset_manager.h"
#include "tests/fuzz/promise.h"
#include "tests/support/starter_root.h"

namespace fuzz {
namespace {

using namespace platform::key;

const std::string DATASET_FILE = "DATASETS/a.SCR";

/// Leaves one dataset: one of the examples, perhaps with a decay chain.
void choose_dataset(const test_support::StarterRoot& root, Choices& choices) {
    datasets::Dataset dataset = datasets::load_dataset("DATASETS/" + choices.one_of(root.names("DATASETS")));
    // A draw past the last chain leaves the example without an added one.
    if (const std::size_t chain = choices.below(32); chain < datasets::decay_chains().size()) {
        add_chain(dataset, datasets::Catalogue(platform::read_text_file("POINTER.DAT")),
                  datasets::decay_chains()[chain]);
    }
    // Only after loading, since the example comes from this very folder.
    std::filesystem::remove_all(root.path() / "DATASETS");
    root.make_directory("DATASETS");
    datasets::save_dataset(DATASET_FILE, dataset);
}

std::optional<datasets::Dataset> read_dataset() {
    try {
        return datasets::load_dataset(DATASET_FILE);
    } catch (const datasets::DatasetFormatError&) {
        // Only a format error counts as unreadable. Another exception leaves the target and ends
        // the process.
        return std::nullopt;
    }
}

/// Goes through the eight screens, deletes the last nuclide and saves. A screen may refuse to be left.
void modify() {
    platform::MemoryConsole console;
    // Seven times PAGE_DOWN leads from the first screen to the eighth.
    console.press(ENTER, ENTER, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN, PAGE_DOWN,
                  SPACE, ENTER, SPACE, PAGE_UP, PAGE_UP, END, DELETE, "y", ESC, ENTER, ENTER);
    // The result is ignored, since a screen that refuses to be left may use up the keys.
    // try_input() checks the file instead.
    run_kesta(console, "MODIFY");
}

/// Tells whether KESTA asks for a run.
bool execute(const test_support::StarterRoot& root) {
    platform::MemoryConsole console;
    console.press(ENTER, ENTER, ESC, ESC);
    const bool asks = run_kesta(console, "EXECUTE") &&
                      formats::parse_run_status(root.read("RUNINFO")) == formats::RUN_STATUS_NEXT;
    // Holds both ways, so nothing may have written INPUT.DAT before this runs.
    promise(asks == root.has("INPUT.DAT"), "RUNINFO and INPUT.DAT disagree");
    return asks;
}

}  // namespace

void try_input(Choices& choices) {
    const test_support::StarterRoot root;
    choose_dataset(root, choices);
    // Drawn before the damage, which may use up the choices. Every later draw would then be 0, and
    // this would be true each time.
    const bool goes_all_the_way = choices.below(4) == 0;
    damage(root, std::array{Victim{DATASET_FILE}}, choices);

    const std::optional<datasets::Dataset> dataset = read_dataset();
    // Also run on an unreadable dataset, to see that KESTA does not ask for a run with it.
    const bool is_executed = execute(root);
    if (!dataset) {
        promise(!is_executed, "a dataset that cannot be read was executed");
        return;
    }
    check_round_trip(*dataset);
    // Each program runs only if the one before it succeeded. TALMEK may fail too, as run_talmek()
    // checks how it does so.
    if (is_executed && goes_all_the_way && run_default(root) && run_travex(root)) {
        run_talmek(root);
    }
    modify();
    // Must hold even if the editor got stuck and saved nothing, because the file was readable
    // before.
    promise(read_dataset().has_value(), "the dataset cannot be read after the editor has saved it");
}

}  // namespace fuzz
