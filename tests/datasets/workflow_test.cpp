// A dataset's life, by scripted keys: named, typed in, saved, reopened and executed.
#include <regex>

#include "datasets/screens/dataset_directory.h"
#include "platform/file_error.h"
#include "tests/datasets/program_fixture.h"

namespace datasets {
namespace {

using namespace platform::key;
using platform::FileStep;
using samples::runnable_dataset;
using test_support::Shows;
using test_support::ShowsAt;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// `text` with one fixed moment in place of every date and time.
std::string at_noon(const std::string& text) {
    // Matches moments such as "Dec 26, 2026   1:05 pm": a day or an hour below ten has a blank in
    // front, so the hour follows two blanks and its own padding.
    static const std::regex MOMENT(R"([A-Z][a-z]{2} [ \d]\d, \d{4}  [ \d]\d:\d\d [ap]m)");
    return std::regex_replace(text, MOMENT, std::string(samples::NOON));
}

// Adds two key sequences to ProgramTest. Keys given to console.press wait for the program that run
// starts, and keys given to run follow them. A sees() among the keys checks the screen at that
// point, and a lambda among them is called there.
class Workflow : public ProgramTest {
protected:
    /// From any field of the editor.
    void save_under_the_same_name() { console.press(ESC, ENTER, ENTER); }

    // Fills the eight screens in order and expects to be back on the first. The sees() that opens
    // each group makes a stray key fail at the screen where it went wrong. Only three names are
    // picked in the nuclide list, yet 13 are counted, as the two chains bring in their members.
    void type_all_eight_screens() {
        console.press(sees(Shows("FACILITY INFORMATION")), "Example Works", ENTER, "1 Stack Road", ENTER,
                      ENTER, "Greensboro", ENTER, SPACE, "n", ENTER, ENTER, "274011234", "2025", "Research",
                      ENTER, "First", ENTER, "Second", ENTER);
        console.press(sees(Shows("RUN INFORMATION")), ENTER, SPACE, ENTER, ENTER, SPACE, ENTER, ENTER, SPACE,
                      ENTER, ENTER);
        console.press(sees(Shows("METEOROLOGICAL DATA")), SPACE, ENTER, ENTER, ALT_D, "50", ENTER, "25",
                      ENTER, ALT_D, "800", ENTER);
        console.press(sees(Shows("SOURCE DATA")), ENTER, SPACE, ENTER, "30", ENTER, "12", ENTER, "1.5", ENTER,
                      "2", ENTER, SPACE, ENTER, "5", ENTER, "7", ENTER);
        console.press(sees(Shows("AGRICULTURAL DATA")), SPACE, ENTER, ENTER, ENTER, ENTER);
        // The thorium chain, U-234 and the cesium chain: a letter goes to the next name that begins with it.
        console.press(sees(Shows("RADIONUCLIDE LIST")), SPACE, "tttt", ENTER, "y", SPACE, "u", ENTER, SPACE,
                      "ccc", ENTER, "y", sees(Shows("Number of nuclides:   13")), ENTER);
        console.press(sees(Shows("RELEASE DATA")), UP, UP, UP, "1.e-3", ENTER, "2", ENTER, ENTER, UP, UP, "3",
                      PAGE_DOWN);
        console.press(sees(Shows("SIZE & CLASS DATA")), UP, UP, UP, SPACE, ENTER, SPACE, PAGE_DOWN,
                      sees(Shows("FACILITY INFORMATION")));
    }
};

TEST_F(Workflow, FromANewNameToTheInputFile) {
    console.press(ENTER, "Mill 2", ENTER);
    type_all_eight_screens();
    save_under_the_same_name();
    run("CREATE");
    EXPECT_EQ(run_control(), "0 1");
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("a.SCR"));

    // Reopened, it loses the thorium chain, and is saved by way of the screen menu.
    run("MODIFY", ENTER, ENTER, sees(AllOf(Shows("Example Works"), Shows("North Carolina"))), F2, END, UP, UP,
        UP, ENTER, DOWN, DELETE, sees(AllOf(Shows("RA-228"), Shows("Thorium chain."))), "y", F2,
        sees(Shows("╚ Release Data")), END, ENTER, ENTER, ENTER, sees(ShowsAt(8, 20, {"First"})), ESC);

    run("EXECUTE", ENTER, ENTER);
    EXPECT_EQ(run_control(), "1 3");
    EXPECT_THAT(root.read("NUCLIDE.DMP"),
                HasSubstr("size            = 3 (3.0)\r\ngi_inh          = 2.000e-01\r\n"));
    // INPUT.DAT holds the moments of the save and of the run, which differ each time, so at_noon
    // evens them out before the whole file is compared.
    EXPECT_EQ(at_noon(root.read("INPUT.DAT")), samples::dos_text(samples::typed_input_file()));
}

// A name is refused when empty, or when it differs from a stored one only in case and leading
// blanks, as " mILL" does from "Mill". Of "a~_`b" the screen keeps a_b. Neither run ends in a
// save, so a.SCR stays the one file.
TEST_F(Workflow, ANewDatasetNeedsANameOfItsOwnAndASave) {
    store("a", {.name = "Mill"});
    run("CREATE", ENTER, ENTER, sees(Shows("Dataset name must contain at least 1 character.")), " mILL",
        ENTER,
        sees(ShowsAt(12, 1,
                     {"║         Dataset <Mill> already exists.  Please enter another name.           ║"})),
        "a~_`b", ENTER, sees(AllOf(Shows("FACILITY INFORMATION"), Shows("a_b"))), ESC, DOWN, ENTER);
    run("CREATE", ENTER, "Never", ESC);
    EXPECT_EQ(run_control(), "0 1");
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("a.SCR"));
}

// The prompt for a new name refuses the open dataset's own name as well, in whatever case, so
// "MILL" fails here. ESC goes back from the prompt to the save menu, and the blanks before "Mill
// 2" are dropped.
TEST_F(Workflow, SavingUnderANewNameLeavesTheOldDataset) {
    store("a", runnable_dataset("Mill"));
    const std::string old_file = root.read("DATASETS/a.SCR");
    run("MODIFY", ENTER, ENTER, "Changed", ESC, ENTER, DOWN, ENTER, ENTER, sees(Shows("Dataset name must")),
        SPACE, "MILL", ENTER, sees(Shows("already exists.")), SPACE, ESC,
        sees(AllOf(Shows("SAVE MENU"), Not(Shows("dataset name:")))), DOWN, ENTER, "  Mill 2", ENTER,
        sees(ShowsAt(14, 6, {"Mill 2"})), ESC);
    EXPECT_EQ(root.read("DATASETS/a.SCR"), old_file);

    const Dataset copy = load_dataset("DATASETS\\b.SCR");
    Dataset expected = runnable_dataset("Mill 2");
    // Saving stamps the copy with a date the test cannot foresee. It is shown to differ and then
    // taken over, so that comparing whole datasets finds a change in the other fields.
    EXPECT_NE(copy.date, expected.date);
    expected.date = copy.date;
    expected.facility.name = "Changed";
    EXPECT_EQ(copy, expected);
}

// Both datasets pass through the editor in one run: the first is full, changed and given up, the
// second has little but a name and is saved. A value left over from the first would land in b.SCR.
TEST_F(Workflow, NothingOfOneDatasetShowsUpInTheNext) {
    store("a", runnable_dataset("First"));
    store("b", {.name = "Second"});
    console.press(ENTER, ENTER, "Given up", ESC, DOWN, ENTER, DOWN, ENTER);
    save_under_the_same_name();
    run("MODIFY", ESC);

    const Dataset second = load_dataset("DATASETS\\b.SCR");
    EXPECT_EQ(second, (Dataset{.name = "Second", .date = second.date}));
    EXPECT_EQ(load_dataset("DATASETS\\a.SCR"), runnable_dataset("First"));
}

TEST_F(Workflow, AFailedSaveKeepsTheOldFileAndTheWork) {
    for (const FileStep step : {FileStep::change_directory, FileStep::open, FileStep::write, FileStep::flush,
                                FileStep::close, FileStep::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        store("a", runnable_dataset());
        const std::string old_file = root.read("DATASETS/a.SCR");
        // Set and cleared by lambdas among the keys, so the fault is in force only from the typing
        // to the error message; storing the dataset and opening it go undisturbed.
        std::optional<platform::FileFault> fault;

        console.press(ENTER, ENTER, "Hours of work", [&] { fault.emplace(step); });
        save_under_the_same_name();
        // Checked while the program still runs, since the second save below replaces a.SCR. The
        // list of names would show a half-written file left beside it.
        console.press(sees(Shows("FILE ERROR!")), SPACE, [&] {
            fault.reset();
            EXPECT_EQ(root.read("DATASETS/a.SCR"), old_file);
            EXPECT_THAT(root.names("DATASETS"), ElementsAre("a.SCR"));
        });
        console.press(sees(Shows("SAVE MENU")), ESC, ESC, sees(Shows("Hours of work")));
        save_under_the_same_name();
        run("MODIFY", ESC);
        EXPECT_EQ(load_dataset("DATASETS\\a.SCR").facility.name, "Hours of work");
    }
}

TEST_F(Workflow, ADatasetThatWouldNotReadBackIsNotSavedAndSaysSo) {
    store("a", runnable_dataset());
    const std::string old_file = root.read("DATASETS/a.SCR");
    Dataset dataset = runnable_dataset();
    dataset.facility.state = "Ohio\a";
    // The key that dismisses the message is queued first, because write_dataset itself shows the
    // message.
    console.press(
        sees(AllOf(Shows("Dataset not saved."), Shows("word 7 of the dataset file holds a control"))), SPACE);
    EXPECT_FALSE(write_dataset(Root("\\KESTAPC"), "a.SCR", dataset));
    EXPECT_EQ(root.read("DATASETS/a.SCR"), old_file);
}

TEST_F(Workflow, AFailedSaveUnderANewNameLeavesNoFile) {
    const platform::FileFault fault(FileStep::write, ".SCR");
    run("CREATE", ENTER, "Mill", ENTER, ESC, ENTER, DOWN, ENTER, "Copy", ENTER,
        sees(Shows("to write to file")), SPACE, sees(Shows("SAVE MENU")), ESC, DOWN, ENTER);
    EXPECT_THAT(root.names("DATASETS"), IsEmpty());
}

}  // namespace
}  // namespace datasets
