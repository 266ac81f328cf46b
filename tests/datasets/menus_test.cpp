// KESTA around its editor: starting and ending, the chooser, executing, printing and deleting.
#include <cerrno>
#include <filesystem>

#include "datasets/storage/run_values.h"
#include "formats/wind_file.h"
#include "platform/file_error.h"
#include "tests/datasets/program_fixture.h"

namespace datasets {
namespace {

using namespace platform::key;
using platform::FileFault;
using platform::FileStep;
using samples::runnable_dataset;
using test_support::Shows;
using test_support::ShowsAt;
using test_support::ShowsInColors;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs the whole program in a scratch root directory with scripted keys and looks, then judges it
// by the exit status, the files it leaves and the last screen. A test stores datasets, calls run
// with a command word and the steps, and reads the outcome through run_control: its first figure
// is 1 when a run is to start, 0 or -1 otherwise, and its second is the place of the menu entry,
// counted from 0. Files outlast a run within a test, so later runs meet what earlier ones left; a
// FileFault makes one file step fail while it is in scope.
constexpr platform::Attribute YELLOW_ON_MAGENTA = 0x5E;

using MainMenu = ProgramTest;

TEST_F(MainMenu, TheCommandWordChoosesTheFirstEntry) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Modify dataset"},       {"QUIT", "Modify dataset"},   {"select", "Modify dataset"},
        {"CREATE", "Create dataset"}, {"DELETE", "Delete file(s)"}, {"EXECUTE", "Execute"},
        {"PRINT", "Print results"},   {"SELECT", "Select colors"},
    };
    // A word counts only in capitals, and QUIT is not among those that choose an entry: "select"
    // and "QUIT" fall back to the first entry like the empty word. Esc then gives the same "-1 0"
    // whichever entry was chosen.
    for (const auto& [word, entry] : cases) {
        EXPECT_EQ(run(word, sees(Shows("► " + entry)), ESC), 0);
        EXPECT_EQ(run_control(), "-1 0") << word;
    }
}

TEST_F(MainMenu, QuitClearsTheScreenAndRebuildsThePrefixList) {
    store("a", {.name = "Mill 2"});
    store("abcdefgh", {.name = "Sixteen letters."});
    // SELECT COLORS returns to the menu with its own entry still chosen, so one DOWN reaches the
    // entry after it. That is place 6, counted from 0, as the second figure of run_control shows.
    EXPECT_EQ(
        run("SELECT", ENTER, sees(Shows("SELECT COLORS")), ESC, sees(Shows("► Select colors")), DOWN, ENTER),
        0);
    EXPECT_EQ(run_control(), "-1 6");
    EXPECT_EQ(screen(), platform::Screen());
    // The second line is checked for its length of 24 characters alone, not for what it says.
    EXPECT_THAT(standard_output.str(), testing::MatchesRegex("Exiting KESTA-PC\\.\\.\\.\n.{24}\n\n"));
    // Both columns are tried at their full width. A name is filled up to 16 places and a prefix is
    // set to the right in 8, so "a." and "abcdefgh." end in the same column, and "Sixteen
    // letters." leaves no filling at all.
    EXPECT_EQ(root.read("PREFIXES.DAT"),
              "Dataset Name        DOS File Prefix     \r\n"
              "----------------    ---------------     \r\n"
              "\r\n"
              "Mill 2                     a.\r\n"
              "Sixteen letters.    abcdefgh.\r\n"
              "\r\n"
              "Total datasets: 2\r\n");
}

/// What KESTA makes anew on its own never goes where a link at its name leads, such as to a dataset.
TEST_F(MainMenu, TheFilesThatKestaMakesAnewAreFilesOfItsOwn) {
    store("stack", {.name = "Example stack"});
    const std::string stack = root.read("DATASETS/stack.SCR");
    const std::vector<std::string> made_anew = {"PREFIXES.DAT", "OPTION", "RUNINFO", "INPUT.DAT",
                                                "NUCLIDE.DMP"};
    for (const std::string& name : made_anew) {
        std::filesystem::create_symlink("DATASETS/stack.SCR", name);
    }
    store("a", runnable_dataset());
    // The chooser sorts by name, so "Example stack" comes before "Sample" and DOWN is needed to
    // reach the dataset that can be run. A full run is needed here, because INPUT.DAT and
    // NUCLIDE.DMP are made on the way to it.
    run("EXECUTE", ENTER, DOWN, ENTER);
    EXPECT_EQ(run_control(), "1 3");
    EXPECT_EQ(root.read("DATASETS/stack.SCR"), stack);
    for (const std::string& name : made_anew) {
        EXPECT_FALSE(std::filesystem::is_symlink(name)) << name;
    }
    EXPECT_THAT(root.read("PREFIXES.DAT"), AllOf(HasSubstr("   stack.\r\n"), HasSubstr("Total datasets: 2")));
}

/// A dataset file that cannot be read shows its box where it is met, and the others are still listed.
TEST_F(MainMenu, ThePrefixListLeavesOutOnlyTheDatasetsThatCannotBeRead) {
    store("a", {.name = "Mill 2"});
    root.write("DATASETS/b.SCR", "");
    store("c", {.name = "Pond"});
    {
        // The fault lasts until the closing brace. Just c.SCR gets a box in the script: the empty
        // b.SCR is left out without one, and so the list ends with a total of 1.
        const FileFault fault(FileStep::read, "c.SCR");
        run("", ESC, sees(AllOf(Shows("FILE ERROR!"), Shows("c.SCR"))), SPACE);
    }
    EXPECT_EQ(root.read("PREFIXES.DAT"),
              "Dataset Name        DOS File Prefix     \r\n"
              "----------------    ---------------     \r\n"
              "\r\n"
              "Mill 2                     a.\r\n"
              "\r\n"
              "Total datasets: 1\r\n");
}

TEST_F(MainMenu, WithoutARootThereIsNoMenu) {
    root.write("ROOTDIR.USR", " \r\n");
    EXPECT_EQ(run("DELETE", sees(AllOf(Shows("to read from file"), Shows("ROOTDIR.USR"))), SPACE), 0);
    // The place of the entry that DELETE would choose is written although no menu was shown.
    EXPECT_EQ(run_control(), "-1 2");
    EXPECT_FALSE(root.has("PREFIXES.DAT"));
}

TEST_F(MainMenu, AnOptionFileThatCannotBeWrittenIsAFailure) {
    for (const FileStep step : {FileStep::open, FileStep::write, FileStep::close}) {
        const FileFault fault(step, "OPTION");
        EXPECT_EQ(run("", ESC, sees(AllOf(Shows("FILE ERROR!"), Shows("OPTION"))), SPACE), 1);
        // The prefix list is missing when OPTION cannot be opened but present when writing or
        // closing fails, so OPTION is opened before the list is made. The open case has to stay
        // first: nothing in the loop removes the PREFIXES.DAT that a later case leaves behind.
        EXPECT_EQ(root.has("PREFIXES.DAT"), step != FileStep::open);
    }
}

TEST_F(MainMenu, AtTheLimitNoDatasetCanBeAdded) {
    store_many(180);
    // Creating is refused outright, while modifying gives a warning that can be passed with "y".
    // The editor then opens, but the choice below the first in its save menu ends in the box that
    // the dataset cannot be saved, and the directory keeps its 180 files.
    run("CREATE", ENTER, sees(AllOf(Shows("180"), Shows("One cannot be created."))), SPACE, UP, ENTER,
        sees(Shows("WARNING!")), "n", sees(Shows("MAIN MENU")), ENTER, "y", ENTER, ESC, ENTER, DOWN, ENTER,
        sees(Shows("This dataset cannot be saved")), SPACE, sees(Shows("SAVE MENU")), ENTER, ESC);
    EXPECT_EQ(run_control(), "0 0");
    EXPECT_EQ(root.names("DATASETS").size(), 180U);
}

TEST_F(MainMenu, AMissingDirectoryGivesTheOperationUp) {
    std::filesystem::remove("DATASETS");
    // This dataset lies in the root and not in DATASETS. An operation that fell back on the
    // current directory would find it, so its survival is checked at the end.
    root.write("a.SCR", dataset_text(runnable_dataset()));
    const auto box = sees(AllOf(Shows("to use file"), Shows("\\KESTAPC\\DATASETS")));
    // Modify, Create, Delete, and the prefix list at the end.
    run("", ENTER, box, SPACE, DOWN, ENTER, box, SPACE, DOWN, ENTER, box, SPACE, ESC, box, SPACE);
    EXPECT_TRUE(root.has("a.SCR"));
}

TEST_F(MainMenu, ADatasetDirectoryThatCannotBeListedIsNotTakenForAnEmptyOne) {
    store("a", {.name = "Mill 2"});
    root.write("PREFIXES.DAT", "of the last start");
    const auto box = sees(AllOf(Shows("to read from file"), Shows(" DATASETS "), Not(Shows("No datasets"))));
    {
        const FileFault fault(FileStep::list, "DATASETS");
        // Modify, Create, Execute, and the prefix list at the end.
        run("", ENTER, box, SPACE, DOWN, ENTER, box, SPACE, DOWN, DOWN, ENTER, box, SPACE, box, SPACE);
        // The script has no Esc after the last box of the menu, because Execute ends the program
        // on its own: one box is for the choice of a dataset, the next for the prefix list. The
        // old list stays as it was, since a list made without reading the directory would claim
        // that there are no datasets.
        EXPECT_EQ(run_control(), "0 3");
        EXPECT_EQ(root.read("PREFIXES.DAT"), "of the last start");
        EXPECT_THAT(root.names("DATASETS"), ElementsAre("a.SCR"));
    }
    // An interrupted listing (EINTR) must be taken up again without a word. The script therefore
    // has no box, and the prefix list has to hold the dataset.
    const FileFault interruption(FileStep::list, "DATASETS", EINTR, 1);
    run("", ESC);
    EXPECT_THAT(root.read("PREFIXES.DAT"), AllOf(HasSubstr("Mill 2"), HasSubstr("Total datasets: 1")));
}

using Chooser = ProgramTest;

TEST_F(Chooser, ShowsTheNamesInByteOrderAndTheDetailsOfOne) {
    Dataset mill{.name = "Mill 2", .date = "Mar  4, 2025   9:07 am"};
    mill.facility.comments = {"First line", "Second line"};
    store("a", {.name = "alpha"});
    store("b", mill);
    store("c", {.name = "Alpha"});
    // Capitals sort before small letters, so the order is Alpha, Mill 2, alpha, the reverse of the
    // file names a, b, c. DOWN from the first name thus lands on Mill 2, whose date and comments
    // fill the upper part.
    run("", ENTER, DOWN,
        sees(ShowsAt(1, 1,
                     {"╔══════════════════════════════════════════════════════════════════════════════╗",
                      "║                                                                              ║",
                      "║                         SELECT DATASET TO MODIFY                             ║",
                      "║                                                                              ║",
                      "║                                                                              ║",
                      "║        Dataset:  Mill 2               Date:  Mar  4, 2025   9:07 am          ║",
                      "║                                                                              ║",
                      "║       Comments:  First line                                                  ║",
                      "║                  Second line                                                 ║",
                      "║                                                                              ║",
                      "║                                                                      Page 1/1║",
                      "║┌────────────────────────────────────────────────────────────────────────────┐║",
                      "║│   Alpha                                                                    │║",
                      "║│   Mill 2                                                                   │║",
                      "║│   alpha                                                                    │║"})),
        sees(AllOf(ShowsInColors(14, 6, "Mill 2", YELLOW_ON_MAGENTA), ShowsInColors(13, 6, "Alpha", 0x0A),
                   Shows("<Esc> Return to MAIN MENU  <↑><↓><◄><►> Move  <Enter> Select"),
                   Not(Shows("<PgUp>")))),
        ESC);
}

TEST_F(Chooser, KeysWrapWithinAPageAndAmongThePages) {
    store_many(36 + 11);
    const auto on = [&](int number) { return sees(ShowsAt(6, 20, {"Set " + std::to_string(number)})); };
    // A page holds 36 names in four columns of nine, and these 47 are Set 100 to Set 146. UP from
    // 100 wraps to 135, the last of the page, and LEFT to 127, the top of the fourth column. On
    // page 2, which holds 136 to 146, LEFT from 137 finds 146 in the second column, but 138 has no
    // neighbour in its row and stays.
    run("", ENTER, UP, on(135), DOWN, on(100), LEFT, on(127), RIGHT, on(100), RIGHT, on(109), END, on(109),
        PAGE_UP,
        sees(AllOf(Shows("Page 2/2"), Shows("<PgUp>/<PgDn> Previous/Next Page"), Not(Shows("Set 135")))),
        on(136), DOWN, LEFT, on(146), DOWN, on(136), DOWN, DOWN, LEFT, on(138), PAGE_DOWN, on(100), ESC);
    // END is not a key of the chooser: the choice stays on 109 and the bell rings. The wraps and
    // the page changes do not ring.
    EXPECT_EQ(console.bells, 1);
}

TEST_F(Chooser, HoldsTheFirst180Datasets) {
    store_many(181);
    // Five pages of 36 make 180. PAGE_UP wraps from the first page to the fifth, and UP from its
    // top to its last name, Set 279; Set 280, the 181st dataset, has no place.
    run("EXECUTE", ENTER, PAGE_UP, UP, sees(AllOf(Shows("Page 5/5"), ShowsAt(6, 20, {"Set 279"}))), ESC);
}

TEST_F(Chooser, ADatasetWithoutItsFirstLinesIsReportedAndLeftOut) {
    root.write("DATASETS/a.SCR", "Cut~short\r\nWY\r\n");
    run("", ENTER, sees(AllOf(Shows("to read from file"), Shows("a.SCR"), Shows("KESTAPC\\DATASETS"))), SPACE,
        sees(Shows("dataset file.")), SPACE, sees(Shows("No datasets exist.")), SPACE);
    EXPECT_EQ(run_control(), "0 0");
}

TEST_F(Chooser, ADamagedDatasetIsNeitherEditedNorExecutedButCanBeDeleted) {
    const std::string whole = dataset_text(runnable_dataset());
    // Cutting 20 characters off the end leaves the first lines whole. The chooser, which needs
    // just those, still offers the dataset, and the damage shows when the full text is read.
    const std::string damaged = whole.substr(0, whole.size() - 20);
    root.write("DATASETS/a.SCR", damaged);
    run("MODIFY", ENTER, ENTER, sees(Shows("dataset file.")), SPACE, sees(Shows("SELECT DATASET TO MODIFY")),
        ESC);
    run("EXECUTE", ENTER, ENTER, sees(Shows("dataset file.")), SPACE);
    EXPECT_EQ(run_control(), "0 3");
    EXPECT_FALSE(root.has("INPUT.DAT"));
    EXPECT_EQ(root.read("DATASETS/a.SCR"), damaged);

    // Deleting does not need the text to be readable, so no box about the dataset file comes
    // between the choice and the deletion.
    run("DELETE", ENTER, ENTER, ENTER, SPACE, ESC);
    EXPECT_THAT(root.names("DATASETS"), IsEmpty());
}

TEST_F(Chooser, AControlCharacterDamagesADataset) {
    // The name ends in a bell character, and the facility's name holds the escape sequence that
    // clears a terminal. The dataset can still be chosen for deletion, where the bell character is
    // drawn as a dot, as code page 437 shows the byte 7.
    Dataset dataset = runnable_dataset("Bell\a");
    dataset.facility.name = "Works \x1b[2J";
    store("a", dataset);
    run("EXECUTE", ENTER, ENTER, sees(Shows("dataset file.")), SPACE);
    EXPECT_EQ(run_control(), "0 3");
    EXPECT_FALSE(root.has("INPUT.DAT"));
    EXPECT_THAT(root.read("PREFIXES.DAT"), Not(HasSubstr("Bell")));

    run("DELETE", ENTER, sees(Shows("Bell•")), ENTER, ENTER, SPACE, ESC);
    EXPECT_THAT(root.names("DATASETS"), IsEmpty());
}

class Execute : public ProgramTest {
protected:
    Execute() {
        // A mark, not a real input file. While this text is still there, no run has written its
        // input, which expect_no_run checks.
        root.write("INPUT.DAT", "of the last run");
        population.run.type = RunType::population;
        population.run.population_file = "TOWN";
    }

    // The steps begin after the dataset has been chosen and must include the key that closes the
    // last box. The dataset goes to the same prefix "a" each time, so the chooser has it first and
    // a loop can call this again and again. It cannot be used after a run that succeeded in the
    // same test, because INPUT.DAT no longer holds the mark then.
    template <typename... Steps>
    void expect_no_run(const Dataset& dataset, const Steps&... steps) {
        store("a", dataset);
        run("EXECUTE", ENTER, ENTER, steps...);
        EXPECT_EQ(run_control(), "0 3");
        EXPECT_EQ(root.read("INPUT.DAT"), "of the last run");
    }

    /// A value box for one field of a runnable dataset changed by `change`; then back to the main menu.
    struct BadFieldCase {
        // A plain function pointer keeps the tables short, but the lambdas given for it must
        // capture nothing.
        void (*change)(Dataset&);
        std::string screen, field, fault;
    };
    void expect_bad_field(const BadFieldCase& c) {
        // Each case changes a new copy of the runnable dataset, so the fault of one case cannot
        // hide that of the next.
        Dataset dataset = runnable_dataset();
        c.change(dataset);
        expect_no_run(dataset,
                      sees(AllOf(Shows("Execution aborted."), Shows("On the " + c.screen + " screen,"),
                                 Shows(c.field), Shows(c.fault))),
                      SPACE);
        EXPECT_THAT(screen(), Shows("Returning to"));
    }

    Dataset population = runnable_dataset();
};

TEST_F(Execute, EscLeavesADumpWithoutNuclides) {
    store("a", runnable_dataset());
    run("EXECUTE", ENTER, ESC);
    EXPECT_EQ(run_control(), "0 3");
    EXPECT_EQ(root.read("NUCLIDE.DMP"), "Total nuclides: 0\r\n\r\n");
}

TEST_F(Execute, AsksBeforeItOverwritesOutput) {
    // A killed TALMEK leaves the reports of TRAVEX without a synopsis.
    for (const std::string report : {"a.SYN", "a.GEN", "A.WEA", "a.CHI"}) {
        // An empty file is enough to bring up the question, and A.WEA shows that the prefix is
        // compared without regard to case. The report is removed before the next pass, so each
        // ending has to raise the question alone.
        root.write("OUTPUT/" + report, "");
        expect_no_run(runnable_dataset(), sees(AllOf(Shows("Sample"), Shows("Overwrite it (Y/N)?"))), "n");
        EXPECT_THAT(screen(), Shows("Returning to"));
        std::filesystem::remove("OUTPUT/" + report);
    }
    // Another dataset's reports, or a file that no program of the run writes, are no question.
    for (const std::string other : {"aa.GEN", "a.TXT"}) {
        root.write("OUTPUT/" + other, "");
    }
    // Now "aa.GEN" and "a.TXT" lie in OUTPUT, and the script has no answer ready for a question.
    // This run succeeds and replaces INPUT.DAT, so it has to come after the calls of
    // expect_no_run.
    store("a", runnable_dataset());
    run("EXECUTE", ENTER, ENTER);
    EXPECT_EQ(run_control(), "1 3");

    root.write("OUTPUT/a.SYN", "");

    run("EXECUTE", ENTER, ENTER, "y");
    EXPECT_EQ(run_control(), "1 3");
    EXPECT_THAT(screen(), AllOf(Shows("Executing dataset"), Shows("Sample")));
}

TEST_F(Execute, RefusesADatasetThatLacksAChoice) {
    std::vector<Dataset> lacking(3, runnable_dataset());
    lacking[0].facility.state = NO_STATE;
    lacking[1].weather.wind_file = NO_FILE;
    lacking[2].nuclides.clear();
    for (const Dataset& dataset : lacking) {
        expect_no_run(dataset, sees(Shows("(3) at least one nuclide")), SPACE);
    }
    population.run.population_file = NO_FILE;
    expect_no_run(population, sees(Shows("(2) population file")), SPACE);
    EXPECT_THAT(screen(), AllOf(Shows("Returning to"), Not(Shows("Executing"))));
    // The dump of the chosen dataset's nuclides is there although its run was refused, so it does
    // not wait for the checks to pass.
    EXPECT_THAT(root.read("NUCLIDE.DMP"), HasSubstr("= H-3\r\n"));
}

TEST_F(Execute, NeedsItsWindAndPopulationFiles) {
    // The wind file stays away for the rest of the test. The boxes further down name the
    // population file all the same, so the population file is looked at first and the wind file
    // once that one has passed.
    std::filesystem::remove("WNDFILES/SITE.WND");
    expect_no_run(population, sees(AllOf(Shows("Wind file"), Shows("SITE"), Shows("not found!"))), SPACE);
    // The second ring ends at 1 and the first at 2, so the rings do not grow outward. Distances
    // take ten columns each, which puts the second one in columns 11-20.
    root.write("POPFILES/TOWN.POP", samples::population_text("2", {"2.", "1."}));
    expect_no_run(population,
                  sees(AllOf(Shows("In population file"), Shows("TOWN.POP, record 2, columns 11-20,"),
                             Shows("POP_DIST(2) is 1,"), Shows("but must lie beyond the ring before it."))),
                  SPACE);
    EXPECT_THAT(screen(), Shows("Returning to"));
    std::filesystem::remove("POPFILES/TOWN.POP");
    expect_no_run(population, sees(AllOf(Shows("Population file"), Shows("not found!"))), SPACE);
}

TEST_F(Execute, RefusesAPopulationFileThatTheBatchProgramsWouldStopOnWithItsRecordAndColumns) {
    std::string negative = samples::population_text("3", {"1.", "2.", "5."});
    // The new figure is as wide as the ten columns it covers. The figures behind it keep their
    // places, and the first cell alone is at fault.
    negative.replace(negative.find("        0."), 10, "       -5.");
    const struct {
        std::string text, place, value, must;
    } cases[] = {
        {negative, "TOWN.POP, record 3, columns 1-10,", "POP_GRID(1,1) is -5,", "but must not be negative."},
        {samples::population_text("1", {"0.001"}), "TOWN.POP, record 2, columns 1-10,",
         "POP_DIST(1) is 0.001,", "but must give a ring midpoint of 1 to 99999 m."},
    };
    for (const auto& c : cases) {
        root.write("POPFILES/TOWN.POP", c.text);
        expect_no_run(population,
                      sees(AllOf(Shows("Execution aborted."), Shows("In population file"), Shows(c.place),
                                 Shows(c.value), Shows(c.must))),
                      SPACE);
        EXPECT_THAT(screen(), Shows("Returning to"));
    }
}

/// The sample wind file, with `text` over the start of a record (from 1).
std::string wind_text_with(int record, const std::string& text) {
    std::string wind = samples::wind_text();
    std::size_t start = 0;
    for (int line = 1; line < record; ++line) {
        // Start is moved past one line end for each record before the wanted one; for record 1 the
        // loop does not run and it stays 0. The record must exist: find gives npos at the end of
        // the text, and npos + 1 is 0, so counting would begin at the top again.
        start = wind.find('\n', start) + 1;
    }
    // As many characters are replaced as the text has, so the columns behind it do not move. A
    // text longer than its record would run over the line end.
    return wind.replace(start, text.size(), text);
}

TEST_F(Execute, RefusesAWindFileThatTheTransportProgramWouldStopOn) {
    // The figures are chosen to break one rule each. Seven classes of 9.9999 give the sum 69.9993,
    // while -0.1 and 1.1 add up to 1, so there the sign alone is wrong. A speed of 3.001 is just
    // above the arithmetic mean of 3. Record 19 may add up to 0 as well as 1.
    const struct {
        int record;
        std::string text, place, item, fault;
    } cases[] = {
        {3, "0.9000", "record 3,", "the fractions of the directions", "add up to 0.9, but must add up to 1."},
        {18, "    9.9999    9.9999    9.9999    9.9999    9.9999    9.9999    9.9999", "record 18,",
         "the fractions of the classes toward N", "add up to 69.9993, but must add up to 1."},
        {19, "    0.5000", "record 19,", "the fractions of the classes toward NNW",
         "add up to 0.5, but must add up to 0 or 1."},
        {18, "   -0.1000    1.1000", "record 18, columns 1-10,", "the fraction of class A toward N",
         "is -0.1, but must not be negative."},
        {7, "0.000", "record 7, columns 1-5,", "the harmonic mean speed of class D toward N",
         "is 0, but must be above 0 in a class that occurs."},
        {7, "3.001", "record 7, columns 1-5,", "the harmonic mean speed of class D toward N",
         "is 3.001, but must not be above the arithmetic mean, 3."},
    };
    for (const auto& c : cases) {
        root.write("WNDFILES/SITE.WND", samples::dos_text(wind_text_with(c.record, c.text)));
        expect_no_run(runnable_dataset(),
                      sees(AllOf(Shows("Execution aborted."), Shows("In wind file"), Shows("SITE.WND"),
                                 Shows(c.place), Shows(c.item), Shows(c.fault))),
                      SPACE);
        EXPECT_THAT(screen(), Shows("Returning to"));
    }
}

TEST_F(Execute, ADamagedWindFileIsNamedWithItsRecordAndColumns) {
    std::string trailing = samples::dos_text(samples::wind_text());
    // The innermost search finds the end of record 1, the next one that of record 2 and the outer
    // one that of record 3, each starting two characters on to pass the line end before. The text
    // then stands behind the last value, from column 97.
    trailing.insert(trailing.find("\r\n", trailing.find("\r\n", trailing.find("\r\n") + 2) + 2), " x");
    // The first 200 characters end before record 6 is complete. In the third text the figure holds
    // a capital letter O in place of a zero.
    const struct {
        std::string text, place, detail;
    } cases[] = {
        {"", "SITE.WND, record 1,", "the file ends before this record."},
        {samples::wind_text().substr(0, 200), "SITE.WND, record 6,", "the file ends before this record."},
        {wind_text_with(18, "    1.O000"), "SITE.WND, record 18, columns 1-10,",
         "\"    1.O000\" is not a number."},
        {trailing, "SITE.WND, record 3, columns 97-98,",
         "nothing may follow the last value that the record gives."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        root.write("WNDFILES/SITE.WND", c.text);
        expect_no_run(
            runnable_dataset(),
            sees(AllOf(Shows("Execution aborted."), Shows("In wind file"), Shows(c.place), Shows(c.detail))),
            SPACE);
        EXPECT_THAT(screen(), Shows("Returning to"));
    }
    // A file that cannot be read gets the general file box and not one that names a record,
    // although the damaged text of the last case is still in place.
    const FileFault fault(FileStep::read, "SITE.WND");
    expect_no_run(runnable_dataset(),
                  sees(AllOf(Shows("FILE ERROR!"), Shows("to read from file"), Shows("SITE.WND"))), SPACE);
}

/// A byte that would act on the terminal is spelled out, and a long text is cut to what the box has room for.
TEST_F(Execute, AControlCharacterInAFileIsShownInTheBox) {
    std::string town = samples::population_text("3", {"1.", "2.", "5."});
    // The bell character takes the place of the hyphen, so the record keeps its length and the box
    // can give columns 1-67. The box spells it as \x07.
    town.replace(town.find("MADE-UP"), 7, "MADE\aUP");
    root.write("POPFILES/TOWN.POP", samples::dos_text(town));
    expect_no_run(population,
                  sees(AllOf(Shows("In population file"), Shows("TOWN.POP, record 1, columns 1-67,"),
                             Shows("\"A MADE\\x07UP TOWN"), Shows("holds a control"))),
                  SPACE);
    EXPECT_THAT(screen(), Shows("Returning to"));

    // The population file is made good again first, because otherwise its box would come up and
    // hide the one for DEFAULT.DAT.
    root.write("POPFILES/TOWN.POP", samples::dos_text(samples::population_text("3", {"1.", "2.", "5."})));
    std::string cr_only = root.read("DEFAULT.DAT");
    // With the line feeds gone, just the carriage returns are left, and they do not end a record.
    // The text that follows therefore counts as part of record 1, and the first carriage return is
    // met in column 70 of the note, which the box shows with a cut at both ends.
    std::erase(cr_only, '\n');
    root.write("DEFAULT.DAT", cr_only);
    expect_no_run(population,
                  sees(AllOf(Shows("In DEFAULT.DAT, record 1, column 70,"),
                             Shows("the note on the data is \"...f effective dose only,"),
                             Shows("with no\\x0Dorgan or g...\", but must hold no"),
                             Shows("Correct DEFAULT.DAT, which serves every dataset."))),
                  SPACE);
    EXPECT_THAT(screen(), Shows("Returning to"));
}

TEST_F(Execute, RefusesAValueThatTheBatchProgramsWouldStopOn) {
    // Each case spoils one thing and names the screen, the field and the fault that the box must
    // show. The limit of 999726.84 for the temperature comes from the change to kelvin: with
    // 273.16 added it is 1000000, too wide for its columns. The limit of 3.402823e+38 is the
    // largest 32-bit real.
    const BadFieldCase cases[] = {
        {[](Dataset& d) { d.weather.lid_height = "0"; }, "METEOROLOGICAL DATA", "Height of lid",
         "is 0, but must be above 0."},
        {[](Dataset& d) { d.weather.temperature = "-300."; }, "METEOROLOGICAL DATA",
         "Annual ambient temperature", "is -300, but must be above -273.16."},
        // Both too wide for INPUT.DAT, in kelvin.
        {[](Dataset& d) { d.weather.temperature = "1.e6"; }, "METEOROLOGICAL DATA",
         "Annual ambient temperature", "is 1000000, but must be below 999726.84."},
        {[](Dataset& d) { d.weather.temperature = "-9.e5"; }, "METEOROLOGICAL DATA",
         "Annual ambient temperature", "is -900000, but must be above -273.16."},
        // Beyond the 32-bit reals that the programs read.
        {[](Dataset& d) { d.weather.precipitation = "1.e99"; }, "METEOROLOGICAL DATA", "Annual precipitation",
         "is 1e+99, but must be below 3.402823e+38."},
        {[](Dataset& d) { d.sources.plume_value[0] = "4.e38"; }, "SOURCE DATA",
         "Heat release rate of source 1", "is 4e+38, but must be below 3.402823e+38."},
        {[](Dataset& d) { d.nuclides[0].release_rate[0] = "-1.e39"; }, "RELEASE DATA",
         "Release rate of H-3 from source 1", "is -1e+39, but must be above -3.402823e+38."},
        {[](Dataset& d) { d.sources.count = 2, d.sources.height[1] = "-7.5"; }, "SOURCE DATA",
         "Height of source 2", "is -7.5, but must not be negative."},
        {[](Dataset& d) { d.sources.type = SourceType::area, d.sources.diameter_or_area[0] = "-1."; },
         "SOURCE DATA", "Area of source 1", "is -1, but must not be negative."},
        {[](Dataset& d) { d.sources.plume_rise = PlumeRiseType::fixed, d.sources.fixed_rise[6] = "-2."; },
         "SOURCE DATA", "Plume rise of category G", "is -2, but must not be negative."},
        {[](Dataset& d) { d.nuclides[0].release_rate[0] = "-1.e-3"; }, "RELEASE DATA",
         "Release rate of H-3 from source 1", "is -0.001, but must not be negative."},
        {[](Dataset& d) {
             d.agriculture.food_source = FoodSource::entered;
             // The fractions -.5 and 1.5 add up to 1, so the check of the sum would pass them; the
             // sign has to be checked for each figure.
             d.agriculture.entered_fractions = {{{"1.", "", ""}, {"-.5", "1.5", ""}, {"", "", "1."}}};
         },
         "AGRICULTURAL DATA", "Milk fraction home produced", "is -0.5, but must not be negative."},
        {[](Dataset& d) { d.agriculture.milk_density = "-3."; }, "AGRICULTURAL DATA", "Milk cattle density",
         "is -3, but must not be negative."},
        {[](Dataset& d) { d.run.distances = {}; }, "RUN INFORMATION", "Distances (m)",
         "are all blank, but one is needed."},
        // A run would be made for 250 m alone.
        {[](Dataset& d) {
             d.run.distances = {"250", "", "1000", "2000", "5000"};
         },
         "RUN INFORMATION", "Distance 2", "is blank, but distance 3 is not."},
        // From a dataset file edited by hand: texts that read as 0, with or without a distance after them.
        {[](Dataset& d) {
             d.run.distances = {"250", "0", "", "", "5000"};
         },
         "RUN INFORMATION", "Distance 2", "is \"0\", but must be 1 to 80000."},
        {[](Dataset& d) {
             d.run.distances = {"250", "500", "x1000"};
         },
         "RUN INFORMATION", "Distance 3", "is \"x1000\", but must be 1 to 80000."},
        // From a dataset file, or copied from AGRIDATA.DEF or POINTER.DAT, all that the screens refuse.
        {[](Dataset& d) { d.agriculture.vegetable_land = "5.0"; }, "AGRICULTURAL DATA",
         "Land fraction cultivated for vegetable crops", "is 5, but must not be above 1."},
        {[](Dataset& d) {
             d.agriculture.food_source = FoodSource::entered;
             // Here .5, .3 and .0 are each allowed, but together they give 0.8.
             d.agriculture.entered_fractions = {{{".5", ".3", ".0"}, {"1.", "", ""}, {"", "", "1."}}};
         },
         "AGRICULTURAL DATA", "Vegetable fractions together", "is 0.8, but must add up to 1."},
        {[](Dataset& d) {
             d.agriculture.food_source = FoodSource::entered;
             // Again the sum is right, 1.5 - .5 = 1. The first figure breaks the upper limit and
             // is named before the negative one behind it.
             d.agriculture.entered_fractions = {{{"1.", "", ""}, {"1.", "", ""}, {"1.5", "-.5", ""}}};
         },
         "AGRICULTURAL DATA", "Meat fraction home produced", "is 1.5, but must not be above 1."},
        {[](Dataset& d) { d.nuclides[0].gi_ing = 5; }, "RADIONUCLIDE LIST", "Ingestion GI fraction of H-3",
         "is 5, but must not be above 1."},
        {[](Dataset& d) { d.run.distances[1] = "90000"; }, "RUN INFORMATION", "Distance 2",
         "is 90000, but must not be above 80000."},
        {[](Dataset& d) { d.sources.height[0] = "1.2.3"; }, "SOURCE DATA", "Height of source 1",
         "is \"1.2.3\", but must be a number."},
        {[](Dataset& d) { d.agriculture.beef_density = "1.x2"; }, "AGRICULTURAL DATA", "Beef cattle density",
         "is \"1.x2\", but must be a number."},
        {[](Dataset& d) { d.nuclides[0].num_inh_factors = 9; }, "RADIONUCLIDE LIST", "H-3",
         "has 9 inhalation sets, but at most 1."},
        // A code of another nuclide's: adding the nuclide again gives it its own.
        {[](Dataset& d) { d.nuclides[0].bit_flag = 65; }, "RADIONUCLIDE LIST", "H-3",
         "Delete it and add it again."},
        {[](Dataset& d) { d.nuclides[0].clearance_class = ClearanceClass::year; }, "RADIONUCLIDE LIST", "H-3",
         "has the class Year, which code 8 does not offer."},
        {[](Dataset& d) { d.nuclides[0].size = ParticleSize::medium; }, "SIZE & CLASS DATA", "Size of H-3",
         "is 1, but must be 0 for a gas or no class."},
        // What came with the nuclide must still be what its line of POINTER.DAT (76) gives.
        {[](Dataset& d) { d.nuclides[0].ing_record = 0; }, "RADIONUCLIDE LIST", "H-3",
         "ingestion flag. Delete it and add it again."},
        {[](Dataset& d) { d.nuclides[0].valdrix1 += 16; }, "RADIONUCLIDE LIST", "H-3",
         "VALDRIX1.DAT record. Delete it and add it again."},
        {[](Dataset& d) { d.nuclides[0].num_inh_factors = 0; }, "RADIONUCLIDE LIST", "H-3",
         "number of sets. Delete it and add it again."},
        // No class is that of a nuclide without inhalation factors alone, which no screen can give H-3.
        {[](Dataset& d) { d.nuclides[0].clearance_class = ClearanceClass::none; }, "RADIONUCLIDE LIST", "H-3",
         "lung class. Delete it and add it again."},
        {[](Dataset& d) { d.nuclides[0].nucname = "H-4"; }, "RADIONUCLIDE LIST", "H-4",
         "is not in POINTER.DAT."},
        {[](Dataset& d) { d.weather.lid_height = "10.5"; }, "METEOROLOGICAL DATA", "Height of lid",
         "is \"10.5\", but must be a whole number."},
        // Figures of a dataset file edited by hand that have no room in their columns of INPUT.DAT.
        {[](Dataset& d) { d.nuclides[0].vd = "9.9E+99"; }, "RADIONUCLIDE LIST", "Deposition velocity of H-3",
         "is 9.9e+99, but must be below 3.402823e+38."},
        {[](Dataset& d) { d.nuclides[0].element = -15; }, "RADIONUCLIDE LIST", "H-3",
         "has ELEMENT -15, but INPUT.DAT holds 0 to 99."},
        {[](Dataset& d) { d.nuclides[0].ing_record = -1; }, "RADIONUCLIDE LIST", "H-3",
         "has ING_RECORD -1, but INPUT.DAT holds 0 to 9."},
        {[](Dataset& d) { d.nuclides[0].ing_record = 99; }, "RADIONUCLIDE LIST", "H-3",
         "has ING_RECORD 99, but INPUT.DAT holds 0 to 9."},
    };
    for (const BadFieldCase& c : cases) {
        expect_bad_field(c);
    }
}

/// What no screen lets the user type comes from the catalogue's lines, the chain table, or the screens
/// themselves: a dataset file from elsewhere must hold it as they give it.
TEST_F(Execute, RefusesAValueUnlikeItsSource) {
    const BadFieldCase cases[] = {
        {[](Dataset& d) { d.nuclides[0].vg = 1; }, "RADIONUCLIDE LIST", "Settling velocity of H-3",
         "is 1, but must be 0."},
        {[](Dataset& d) { d.nuclides[0].surface_decay = "1."; }, "RADIONUCLIDE LIST",
         "Surface decay constant of H-3", "is 1, but must be 5.48e-05."},
        {[](Dataset& d) { d.sources.plume_rise = PlumeRiseType::zero, d.sources.zero_rise[0] = "99."; },
         "SOURCE DATA", "Plume rise of category A", "is 99, but must be 0 under a zero plume rise."},
        {[](Dataset& d) { d.sources.plume_rise = PlumeRiseType::zero, d.sources.zero_rise[6] = "O."; },
         "SOURCE DATA", "Plume rise of category G", "is \"O.\", but must be a number."},
        // Taken for a radon run by its index alone.
        {[](Dataset& d) { d.nuclides = {}, samples::add(d, "RN-222").index = 181; }, "RADIONUCLIDE LIST",
         "RN-222", "is from line 182 of POINTER.DAT, the line of RN-220."},
        {[](Dataset& d) { samples::add_chain_of(d, "CS-137"), d.nuclides[2].i[0] = 1; }, "RADIONUCLIDE LIST",
         "Parent link 1 of BA-137M", "is 1, but must be 2, as in the Cesium chain."},
        // Given by the nuclide's name and class, and by the precipitation, when it is added.
        {[](Dataset& d) { samples::add(d, "I-131").vd = "1."; }, "RADIONUCLIDE LIST",
         "Deposition velocity of I-131", "is 1, but must be 0.035."},
        {[](Dataset& d) { d.nuclides[0].vd = "0.0018"; }, "RADIONUCLIDE LIST", "Deposition velocity of H-3",
         "is 0.0018, but must be 0."},
        {[](Dataset& d) { d.nuclides[0].sc = "1.000e-05"; }, "RADIONUCLIDE LIST",
         "Scavenging coefficient of H-3", "is 1e-05, but must be 0."},
        {[](Dataset& d) { d.weather.precipitation = "50.", samples::add(d, "I-131").sc = "1.000e-05"; },
         "RADIONUCLIDE LIST", "Scavenging coefficient of I-131", "is 1e-05, but must be 5e-06."},
        // Offered as a particle or a gas.
        {[](Dataset& d) { samples::add(d, "C-14").vd = "1."; }, "RADIONUCLIDE LIST",
         "Deposition velocity of C-14", "is 1, but must be 0.0018 or 0."},
    };
    for (const BadFieldCase& c : cases) {
        expect_bad_field(c);
    }
}

/// A nuclide whose line of POINTER.DAT the factor files do not serve: deleting it and adding it again would
/// not help, so the box names the line.
TEST_F(Execute, RefusesANuclideLineThatTheFactorFilesDoNotServe) {
    const struct {
        std::string from, to, fault;
    } cases[] = {
        // H-3's line: a gas with ingestion factors and one set.
        {"H-3      * 76 175 8 1201 1 ", "H-3      * 76 175 8 1201 0 ",
         "ING_RECORD of H-3 is 0, but must be 1:"},
        {"H-3      * 76 175 8 1201 1 ", "H-3      * 76 175 8 1202 1 ", "FROM THE VALDRIX1.DAT FILE DOES NOT"},
    };
    const std::string catalogue = samples::catalogue_text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const std::size_t at = catalogue.find(c.from);
        ASSERT_NE(at, std::string::npos);
        const std::string changed = std::string(catalogue).replace(at, c.from.size(), c.to);
        root.write("POINTER.DAT", samples::dos_text(changed));
        Dataset dataset = runnable_dataset();
        // The nuclide is read again from the changed catalogue, so the dataset and the line agree.
        // With the old record the dataset would be refused first, as unlike its line, with the
        // advice to delete the nuclide and add it again.
        dataset.nuclides[0] = Catalogue(changed).read_catalogue_record(dataset.nuclides[0].index);
        expect_no_run(dataset,
                      sees(AllOf(Shows("Execution aborted."), Shows("In POINTER.DAT, line 76, H-3,"),
                                 Shows(c.fault), Shows("Restore the nuclide data"))),
                      SPACE);
    }
}

TEST_F(Execute, SaysWhatIsWrongWithANuclideLineThatIsRefused) {
    const std::string catalogue = samples::catalogue_text();
    const std::string from = "H-3      * 76 175 8 ";
    const std::size_t at = catalogue.find(from);
    ASSERT_NE(at, std::string::npos);
    // The code 8 of H-3 becomes 2 and the width stays the same. The dataset itself is untouched:
    // the line is refused when the dataset is compared with it, and the box passes on the
    // catalogue's own error #7.
    root.write("POINTER.DAT",
               samples::dos_text(std::string(catalogue).replace(at, from.size(), "H-3      * 76 175 2 ")));
    expect_no_run(runnable_dataset(),
                  sees(AllOf(Shows("Execution aborted."), Shows("which gives error #7: the"),
                             Shows("line has the code 2, which is not among the codes."),
                             Shows("Mend the line, or restore the file."))),
                  SPACE);
}

/// A particle that becomes a gas on the SIZE & CLASS DATA screen keeps its deposition velocity.
TEST_F(Execute, TakesTheDepositionVelocityThatAChangeOfClassKeeps) {
    Dataset dataset = runnable_dataset();
    nuclide_record& carbon = samples::add(dataset, "C-14");
    // The class is changed by the function itself and not by keys, with the precipitation of the
    // same dataset as its third argument.
    set_clearance_class(carbon, ClearanceClass::gas, dataset.weather.precipitation.number());
    std::optional<BadField> bad = first_bad_field(dataset, "a.SCR", "Jan  4, 2027   3:40 pm");
    // The comparison with the source runs when the first check has found nothing, so a fault that
    // the first check finds is the one reported.
    if (!bad) {
        bad = first_nuclide_figure_unlike_its_source(dataset);
    }
    // The message is put together only when the check fails, so bad is not dereferenced while it
    // is empty.
    EXPECT_FALSE(bad) << bad->field << " " << bad->fault;
}

/// DEFAULT.DAT serves every dataset, so the box says which of its groups or records to correct; then the
/// user is back at the main menu, and no program of the run has started.
TEST_F(Execute, RefusesADefaultFileThatAProgramOfTheRunWouldStopOn) {
    const std::string starter = root.read("DEFAULT.DAT");
    // A copy of the starter text is changed on each call, so the cases do not add up. The good
    // text must occur in the starter file: if find gives npos, replace throws std::out_of_range.
    const auto with = [&](const std::string& good, const std::string& bad) {
        return std::string(starter).replace(starter.find(good), good.size(), bad);
    };
    const struct {
        std::string text, place, fault;
        // Most cases leave this out and get the individual run. JLOC is tried with both, because
        // its upper limit is the number of distances or rings: 3 is too much for the two
        // distances, 4 for the three rings.
        RunType run_type = RunType::individual;
    } cases[] = {
        // The individual run has two distances, the town three rings.
        {with("ILOC=0, JLOC=0", "ILOC=13, JLOC=3"), "In DEFAULT.DAT, group INPUT,",
         "JLOC is 3, but must be 1 to 2"},
        {with("ILOC=0, JLOC=0", "ILOC=13, JLOC=4"), "In DEFAULT.DAT, group INPUT,",
         "JLOC is 4, but must be 1 to 3", RunType::population},
        {with("USEFAC=0.0", "SWIM=1"), "In DEFAULT.DAT, record 5, columns 19-24,",
         "in group POOL, \"SWIM=1\" is not one of its"},
        {with("ORGN='EFFEC', ", "ORGN='EFFEC', #"), "In DEFAULT.DAT, record 11, columns 34-46,",
         "values of ORGN(2), but holds =: an assignment"},
        {with("NR_ORG_WTS=1", "NR_ORG_WTS=0"), "In DEFAULT.DAT, group ORGAN,", "ORG_WTS(1) is given, but"},
        {with("PATH=5", "PATH=9"), "In DEFAULT.DAT, group ORGAN,", "PATH(1) is 9, but must be 1 to 5"},
        // The gradients of the stable classes, which the weather report prints whatever the plume.
        {with("TG=0.005,0.0275,0.04", "TG=3*-0.01"), "In DEFAULT.DAT, group METE,",
         "TG(1) is -0.01, but must be above -0.0098"},
        // Text that has left its group, and a text whose apostrophe is one too many.
        {with("&POOL DILFAC=1.0, USEFAC=0.0 &END", "&POOL DILFAC=1.0 &END USEFAC=0.0"),
         "In DEFAULT.DAT, record 5, columns 23-32,", "after group POOL, \"USEFAC=0.0\" stands outside"},
        {with("ORGN='EFFEC'", "ORGN=EFFEC'"), "In DEFAULT.DAT, record 11, columns 25-30,",
         "\"EFFEC'\" holds an apostrophe that"},
        {with("Starter figures", "Starter\afigures"), "In DEFAULT.DAT, record 1, column 8,",
         "the note on the data is"},
        {with("&LOCTBLI", "&LOCTBL"), "In DEFAULT.DAT,", "group LOCTBLI is missing"},
        {"", "In DEFAULT.DAT,", "No such file or directory"},
        // The factor database holds one organ and one cancer site, which a blank would read as 0.
        {with("NR_ORGNS=1, ORGN='EFFEC'", "NR_ORGNS=2, ORGN='THYROID','EFFEC'"),
         "In DEFAULT.DAT, group ORGAN,", "ORGN(2), EFFEC, has no factor, for the factor"},
        {with("NR_CANCERS=1, CANC='ALL'", "NR_CANCERS=9, CANC=8*'LUNG','ALL'"),
         "In DEFAULT.DAT, group CANCER,", "database holds 1 cancer site: VALDRIX1.DAT, record"},
        // It holds the genetic risk alone, which would be read as the organ's dose.
        {with("NR_GENETICS=0", "NR_GENETICS=1, GEN_ORGNS='TESTES'"), "In DEFAULT.DAT, group GENTIC,",
         "NR_GENETICS is 1, but the factor database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place + " " + c.fault);
        // An empty text stands for a file that is not there. The cases after it write DEFAULT.DAT
        // anew, so removing it does not affect them.
        if (c.text.empty()) {
            std::filesystem::remove("DEFAULT.DAT");
        } else {
            root.write("DEFAULT.DAT", c.text);
        }
        Dataset dataset = c.run_type == RunType::population ? population : runnable_dataset();
        expect_no_run(dataset,
                      sees(AllOf(Shows("Execution aborted."), Shows(c.place), Shows(c.fault),
                                 Shows("Correct DEFAULT.DAT, which serves every dataset."))),
                      SPACE);
        EXPECT_THAT(screen(), Shows("Returning to"));
    }
    // The same file serves a dataset with distances enough, and the letters of code page 437 are no damage.
    root.write("DEFAULT.DAT",
               with("ILOC=0, JLOC=0", "ILOC=13, JLOC=3").insert(0, "Checked in Z\x81rich\r\n"));
    // JLOC=3 was refused above with two distances and is right for the three rings of the town.
    // This run replaces the mark in INPUT.DAT, so it has to stay behind the loop.
    store("a", population);
    run("EXECUTE", ENTER, ENTER);
    EXPECT_EQ(run_control(), "1 3");
}

TEST_F(Execute, AnInputFileThatCannotBeWrittenStartsNoRun) {
    const auto box = sees(AllOf(Shows("FILE ERROR!"), Shows("INPUT.DAT")));
    // The steps reach from opening to renaming, and a failure at any of them must leave the
    // earlier INPUT.DAT whole. The loop depends on that: the mark is written once, in the
    // constructor, and looked for after each pass.
    for (const FileStep step : {FileStep::open, FileStep::write, FileStep::close, FileStep::rename}) {
        const FileFault fault(step, "INPUT.DAT");
        expect_no_run(population, box, SPACE);
    }
}

/// Only the temperature is not written as it was typed: a field of 9 characters is written in 10 columns, as
/// 123456789. when it has no point, and one of 5 in as many or more.
TEST_F(Execute, EveryOtherFieldHasRoomForTheWidestTextThatItTakes) {
    // The kinds of plume rise take their figures from different fields, so one run cannot try them
    // all at full width.
    for (const PlumeRiseType rise : {PlumeRiseType::buoyant, PlumeRiseType::momentum, PlumeRiseType::fixed}) {
        Dataset widest = runnable_dataset();
        widest.run.distances.fill("80000");
        widest.weather = {
            .wind_file = "SITE", .precipitation = "99999", .temperature = "9.e5", .lid_height = "99999"};
        widest.sources.count = MAX_SOURCES;
        widest.sources.plume_rise = rise;
        for (auto* texts : {&widest.sources.height, &widest.sources.diameter_or_area,
                            &widest.sources.plume_value, &widest.nuclides[0].release_rate}) {
            // Nine digits without a point are the widest text. Written with the point they take
            // ten characters, the full width of their columns.
            texts->fill("123456789");
        }
        widest.sources.fixed_rise.fill("123456789");
        widest.agriculture.food_source = FoodSource::entered;
        // Fractions, each column adding up to 1.
        widest.agriculture.entered_fractions = {
            {{"0.125", "0.375", "0.500"}, {"0.375", "0.125", "0.500"}, {"0.500", "0.375", "0.125"}}};
        for (auto* text : {&widest.agriculture.beef_density, &widest.agriculture.milk_density}) {
            *text = "123456789";
        }
        widest.agriculture.vegetable_land = "0.1234567";
        store("a", widest);
        run("EXECUTE", ENTER, ENTER);
        EXPECT_EQ(run_control(), "1 3");
        // Two such figures side by side leave no blank between them, so they can be told apart by
        // their columns alone. The temperature 9.e5 grows from four characters to ten: 900000 +
        // 273.16 is written as 900273.160.
        EXPECT_THAT(root.read("INPUT.DAT"),
                    AllOf(HasSubstr("123456789.123456789."), HasSubstr("900273.160")));
    }
}

TEST_F(Execute, AStatusThatCannotBeWrittenIsReportedAndStartsNoRun) {
    store("a", population);
    for (const FileStep step : {FileStep::open, FileStep::write, FileStep::close, FileStep::rename}) {
        const FileFault fault(step, "RUNINFO");
        run("EXECUTE", ENTER, ENTER, sees(AllOf(Shows("FILE ERROR!"), Shows("RUNINFO"))), SPACE);
        // Whichever step fails, no RUNINFO may be left, not even a partly written one that could
        // be taken for a status. OPTION is complete with the 3 of Execute, so it does not depend
        // on RUNINFO.
        EXPECT_FALSE(root.has("RUNINFO"));
        EXPECT_EQ(root.read("OPTION"), "3\r\n");
    }
}

TEST_F(Execute, AFailedDumpDoesNotStopTheRun) {
    store("a", population);
    const FileFault fault(FileStep::open, "NUCLIDE.DMP");
    // Two boxes follow each other, the first about the file and the second about the dump, and
    // each needs its own key. The run then starts as usual.
    run("EXECUTE", ENTER, ENTER, sees(Shows("NUCLIDE.DMP")), SPACE, sees(Shows("nuclide dump file.")), SPACE);
    EXPECT_EQ(run_control(), "1 3");
}

class Results : public ProgramTest {
protected:
    Results() {
        store("a", {.name = "Mill"});
        store("aa", {.name = "Other"});
        // Each file holds its own name in brackets, so a printed job shows which files went into
        // it and in what order. "aa" begins like "a" but is another dataset, A.SUM has its prefix
        // in the other case, and a.TXT is not offered as a report.
        for (const std::string file : {"a.SYN", "a.GEN", "A.SUM", "a.CHI", "a.TXT", "aa.GEN"}) {
            root.write("OUTPUT/" + file, "<" + file + ">");
        }
    }
};

TEST_F(Results, TaggedReportsArePrintedInListOrderAsOneJob) {
    // The tags are set from the end of the list to its top: Chi/Q, then the summary above it, then
    // the synopsis. The job must still follow the order of the list, pass over the untagged a.GEN
    // and end with one form feed. The tags are gone afterwards, and the second "g" adds no job.
    run("PRINT", ENTER, ENTER, END, SPACE, UP, SPACE, HOME, SPACE, "g", ENTER, sees(Not(Shows("*"))), "g",
        SPACE, ESC, ESC, ESC);
    EXPECT_THAT(console.print_jobs, ElementsAre("<a.SYN><A.SUM><a.CHI>\f"));
}

TEST_F(Results, TaggedReportsAreDeletedAndTheMenuComesAgain) {
    // The list for deleting does not offer the synopsis, so it begins with a.GEN, and SPACE, DOWN,
    // SPACE tags that and A.SUM. After "g" the pointer stands on the one report left in the list.
    // The dataset itself stays, as does a.SYN.
    run("DELETE", ENTER, ENTER, DOWN, ENTER, sees(Not(Shows("Synopsis"))), SPACE, DOWN, SPACE, "g",
        sees(AllOf(Shows("► Chi/Q Tables"), Not(Shows("*")))), SPACE, ESC, ESC, ESC);
    EXPECT_THAT(root.names("OUTPUT"), ElementsAre("a.CHI", "a.SYN", "a.TXT", "aa.GEN"));
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("a.SCR", "aa.SCR"));
}

TEST_F(Results, ADatasetTakesEveryFileOfItsPrefixWithIt) {
    run("DELETE", ENTER, ENTER, sees(Shows("DELETE MENU")), ENTER, sees(Not(Shows("Mill"))), ESC, ESC);
    // A.SUM and a.TXT go as well, so neither the case of the prefix nor the kind of file matters
    // here. The prefix has to end at the point, which keeps aa.GEN.
    EXPECT_THAT(root.names("OUTPUT"), ElementsAre("aa.GEN"));
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("aa.SCR"));
}

TEST_F(Results, ADatasetWhoseReportsCannotBeListedIsKept) {
    const FileFault fault(FileStep::list, "OUTPUT");
    run("DELETE", ENTER, ENTER, ENTER, sees(AllOf(Shows("to read from file"), Shows(" OUTPUT "))), SPACE, ESC,
        ESC);
    // The reports have to be listed before anything is removed. Otherwise the dataset would be
    // gone while its reports stayed behind without an owner.
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("a.SCR", "aa.SCR"));
    EXPECT_EQ(root.names("OUTPUT").size(), 6U);
}

TEST_F(Results, AFailedDeletionIsReported) {
    {
        const FileFault fault(FileStep::remove, "a.SCR");
        run("DELETE", ENTER, ENTER, ENTER, sees(AllOf(Shows("to use file"), Shows("a.SCR"))), SPACE, ESC,
            ESC);
        // The six files in OUTPUT are untouched, so the dataset file goes first and a failure
        // there ends the deletion before a report is lost.
        EXPECT_EQ(root.names("OUTPUT").size(), 6U);
    }
    const FileFault fault(FileStep::remove, "a.GEN");
    run("DELETE", ENTER, ENTER, ENTER, sees(AllOf(Shows("a.GEN"), Shows("KESTAPC\\OUTPUT"))), SPACE, ESC,
        ESC);
    // One report that cannot be removed does not stop the others: a.SYN, A.SUM, a.CHI and a.TXT
    // are gone, and just a.GEN is left beside the other dataset's file.
    EXPECT_THAT(root.names("OUTPUT"), ElementsAre("a.GEN", "aa.GEN"));
}

}  // namespace
}  // namespace datasets
