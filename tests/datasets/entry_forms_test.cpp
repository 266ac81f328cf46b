// The five entry screens that are plain forms, and their choosers.
#include <array>
#include <filesystem>

#include "datasets/model/choices.h"
#include "datasets/screens/entry/screens.h"
#include "datasets/storage/dataset_file.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "tests/datasets/entry_fixture.h"

namespace datasets {
namespace {

using namespace platform::key;
using test_support::Shows;
using test_support::ShowsAt;
using test_support::ShowsInColors;
using testing::AllOf;
using testing::Not;

// Runs the five plain form screens one at a time on queued scripts of keys and checks, and
// compares the dataset they leave behind. A test queues its script with console.press and then
// calls a function member, which runs that screen and returns the key that left it. The number of
// the current field is shared: a test sets it to choose where a screen opens, the screen writes
// back where it was left, and the next call starts from there.
class EntryForm : public EntryTest {
protected:
    // One row of a table of movements. {4, 25, {3, 6, 5, 5, 5}} says that from field 4 Up leads to
    // 3, Down to 6, and Left, Right and Enter to 5, where Right has to be pressed 25 times.
    struct Links {
        int from;
        int rights;             ///< how often Right must be pressed to leave the field
        std::array<int, 5> to;  ///< by Up, Down, Left, Right and Enter; 0 is the next screen
    };

    // Gives each key from each listed field a run of the screen of its own, so that one movement
    // does not decide where the next begins.
    void expect_links(const std::function<platform::Key()>& screen, const std::vector<Links>& table) {
        constexpr std::array<platform::Key, 5> KEYS = {UP, DOWN, LEFT, RIGHT, ENTER};
        for (const Links& links : table) {
            for (std::size_t n = 0; n < KEYS.size(); ++n) {
                // Right first walks through the characters of a text field; the other four keys
                // leave at once, as the cursor starts on the first character.
                press_times(KEYS[n] == RIGHT ? links.rights : 1, KEYS[n]);
                // F1 ends the screen without moving, so that the field reached can be read. Where
                // the key itself should leave the form no F1 is queued, since it would be left
                // over and spoil the next run.
                press_times(links.to[n] == 0 ? 0 : 1, F1);
                field = links.from;
                // A returned Enter means that the form was left for the next screen, so the field
                // number does not count then.
                const int reached = screen() == ENTER ? 0 : field;
                ASSERT_EQ(reached, links.to[n]) << "from field " << links.from << " by key number " << n;
            }
        }
    }

    int field = 1;
    const std::function<platform::Key()> facility = [this] { return facility_screen(dataset, field); };
    const std::function<platform::Key()> run = [this] { return run_screen(dataset.run, root, field); };
    const std::function<platform::Key()> weather = [this] { return weather_screen(dataset, root, field); };
    const std::function<platform::Key()> source = [this] { return source_screen(dataset.sources, field); };
    const std::function<platform::Key()> agriculture = [this] {
        return agriculture_screen(dataset.agriculture, field);
    };
};

// ---- FACILITY INFORMATION

TEST_F(EntryForm, FacilityIsFilledInFromTopToBottom) {
    dataset.date = "Mar  4, 2025   9:07 am";
    // Space opens the list of states, n moves to North Carolina, the first Enter takes it and the
    // second goes on to the Zip code.
    console.press("Mill", ENTER, "1 Elm St", ENTER, "Unit 2", ENTER, "Cary", ENTER, SPACE, "n", ENTER, ENTER);
    // The Zip code and the year need no Enter: a field filled to its last character passes on by
    // itself. The hyphen is not typed; nine digits become 27513-1234.
    console.press("275131234", "1990", "Stacks", ENTER, "First", ENTER, "Second");
    // clang-format off
    const auto filled = ShowsAt(3, 4, {
        "                          FACILITY INFORMATION                             ",
        "                                                                           ",
        "                                                                           ",
        "                                 Dataset Date:  Mar  4, 2025   9:07 am     ",
        "                                                                           ",
        "         Facility:  Mill                                                   ",
        "                                                                           ",
        "          Address:  1 Elm St                                               ",
        "                    Unit 2                                                 ",
        "                                                                           ",
        "             City:  Cary                       State:  North Carolina      ",
        "                                                                           ",
        "              Zip:  27513-1234                                             ",
        "                                                                           ",
        "    Emission year:  1990                                                   ",
        "                                                                           ",
        "  Source category:  Stacks                                                 ",
        "                                                                           ",
        "         Comments:  First                                                  ",
        "                    Second                                                 ",
    });
    // clang-format on
    console.press(sees(filled), sees(ShowsInColors(6, 52, "Mar  4", YELLOW_ON_BLUE)), ENTER);
    EXPECT_EQ(facility(), ENTER);
    EXPECT_EQ(dataset.facility, (FacilityInformation{"Mill",
                                                     {"1 Elm St", "Unit 2"},
                                                     "Cary",
                                                     "North Carolina",
                                                     "NC",
                                                     "27513-1234",
                                                     "1990",
                                                     "Stacks",
                                                     {"First", "Second"}}));
}

TEST_F(EntryForm, FacilityLinks) {
    // City (4) and state (5) share a row: Left and Right go between them, and Up and Down lead
    // from both to 3 and 6. Up and Down also join the two ends of the form, while Enter on field
    // 10 leaves it. The Zip code takes 9 steps, not 10, since the cursor skips the hyphen.
    expect_links(facility, {{1, 50, {10, 2, 1, 1, 2}},
                            {2, 50, {1, 3, 2, 2, 3}},
                            {3, 50, {2, 4, 3, 3, 4}},
                            {4, 25, {3, 6, 5, 5, 5}},
                            {5, 1, {3, 6, 4, 4, 6}},
                            {6, 9, {4, 7, 6, 6, 7}},
                            {7, 4, {6, 8, 7, 7, 8}},
                            {8, 40, {7, 9, 8, 8, 9}},
                            {9, 50, {8, 10, 9, 9, 10}},
                            {10, 50, {9, 1, 10, 10, 0}}});
}

TEST_F(EntryForm, AStateBringsTheFiguresOfItsOwnLine) {
    dataset.agriculture.beef_density = "7.";
    field = 5;
    const auto sorted = ShowsAt(5, 57,
                                {"╔══════════════╗",  //
                                 "║Alabama       ║",  //
                                 "║North Carolina║",  //
                                 "║Wyoming       ║"});
    // Escape in the list closes it without a choice, and the state stays blank. End then goes to
    // the last row, and the Escape after the choice leaves the screen.
    console.press(SPACE, sees(sorted), ESC, sees(ShowsAt(13, 59, {"[            ]"})), SPACE, END, ENTER,
                  ESC);
    facility();
    EXPECT_EQ(dataset.facility.state, "Wyoming");
    EXPECT_EQ(dataset.facility.state_code, "WY");
    // The list is sorted by name, so a row's place in it need not be its line's place in the file;
    // the figures must still be Wyoming's, and replace the 7. set above.
    EXPECT_EQ(dataset.agriculture,
              (AgriculturalData{
                  .beef_density = "5.120E-02", .milk_density = "5.790E-04", .vegetable_land = "1.590E-03"}));
}

TEST_F(EntryForm, TroubleWithTheStatesIsShown) {
    field = 5;
    const auto file_box = AllOf(Shows("FILE ERROR!"), Shows("AGRIDATA.DEF"));
    // Makes a step that writes the file when the script reaches it, while the screen is running.
    // The pointer is copied because the step outlives this call.
    const auto with_states = [&](const char* text) {
        return [this, text] { scratch.write("AGRIDATA.DEF", text); };
    };
    // The states are read afresh at each Space: the missing file gives one box, and the empty file
    // written after it gives another. Neither ends the screen or fills in a state.
    console.press([] { std::filesystem::remove("AGRIDATA.DEF"); }, SPACE, sees(file_box), ENTER);
    console.press(with_states(""), SPACE, sees(Shows("Error #4 encountered while")), ENTER);
    console.press(sees(ShowsAt(13, 59, {"[            ]"})), ESC);
    facility();
}

TEST_F(EntryForm, AStateWhoseFiguresTheScreenWouldRefuseIsNotTaken) {
    dataset.agriculture.beef_density = "7.";
    field = 5;
    // Each line becomes the second of the file, and the box must show all the texts beside it.
    // After the name, padded to 15 columns, come four words: the state code, beef density, milk
    // density and vegetable land. In the sixth case 123456789 has nine characters, but gets a
    // point and so comes to ten.
    const struct {
        const char* line;
        std::vector<std::string> box;
    } cases[] = {
        {"Ohio           OH 1.5 2.x 0.1",
         {"Error #5 encountered while", "AGRIDATA.DEF, line 2:", "the milk cattle density",
          "is \"2.x\", but must be a number."}},
        {"Ohio           OH 1.5 2 5.0",
         {"AGRIDATA.DEF, line 2:", "the land fraction for vegetables", "is 5, but must not be above 1."}},
        {"Ohio           OH -1.5 2 .1",
         {"AGRIDATA.DEF, line 2:", "the beef cattle density", "is -1.5, but must not be negative."}},
        // A word missing or too long had its box without the line, and the words before it taken.
        {"Ohio           OH 1.5",
         {"AGRIDATA.DEF, line 2:", "the state code and its figures", "are 2 words, but must be 4."}},
        {"Ohio           OHIO 1.5 2 .1",
         {"AGRIDATA.DEF, line 2:", "the state code", "is 4 characters long, but must be at most 2."}},
        {"Ohio           OH 1.5 123456789 .1",
         {"AGRIDATA.DEF, line 2:", "the milk cattle density",
          "is too long: 10 characters with its point, 9 fit."}},
        // Either was saved in a dataset file that could then not be opened again.
        {"Oh\ao           OH 1.5 2 .1",
         {"AGRIDATA.DEF, line 2:", "the state's name", "holds a control character or a tilde."}},
        {"Ohio           O\x1b 1.5 2 .1",
         {"AGRIDATA.DEF, line 2:", "the state code", "holds a control character or a tilde."}},
        {"Ohio~          OH 1.5 2 .1",
         {"AGRIDATA.DEF, line 2:", "the state's name", "holds a control character or a tilde."}},
    };
    for (const auto& c : cases) {
        // Alaska is well formed and sorts first, so the list opens and End reaches the faulty
        // line. That line is refused when it is chosen, not when the list is read.
        const std::string states = "Alaska         AK 1 2 .3\r\n" + std::string(c.line) + "\r\n";
        std::vector<test_support::ScreenMatcher> box;
        for (const std::string& line : c.box) {
            box.push_back(Shows(line));
        }
        // The step runs after the loop is over, so it holds its own copy of the text.
        console.press([this, states] { scratch.write("AGRIDATA.DEF", states); }, SPACE, END, ENTER,
                      sees(testing::AllOfArray(box)), ENTER);
    }
    console.press(ESC);
    facility();
    // One run of the screen has played all nine cases, and the 7. still stands: figures that were
    // good in themselves were not taken from a refused line either.
    EXPECT_EQ(dataset.facility.state, NO_STATE);
    EXPECT_EQ(dataset.agriculture, (AgriculturalData{.beef_density = "7."}));
}

// ---- RUN INFORMATION

TEST_F(EntryForm, TheRunTypeDecidesTheLayout) {
    // Set while the population layout hides them; they show once the type changes, so a change of
    // layout does not lose them.
    dataset.run.distances.front() = "250";
    dataset.run.distances.back() = "80000";
    // clang-format off
    const auto population = ShowsAt(3, 4, {
        "                            RUN INFORMATION                                ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                  Run type:  Population                    ",
        "                                                                           ",
        "                    Population file to use:  [      ]                      ",
        "                                                                           ",
        "                  Generate genetic effects?  Yes                           ",
        "                                                                           ",
        "          Create Dose and Risk Factor file?  Yes                           ",
        "                                                                           ",
        "           Create Concentration Table file?  No                            ",
        "                                                                           ",
        "                   Create Chi/Q Table file?  No                            ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
    });
    // The first of the twenty distances stands at the left of the upper row and the last at the
    // right of the lower one, ten to a row. They push the first question down from row 11 to row
    // 15.
    const auto individual = ShowsAt(7, 4, {
        "                                  Run type:  Individual                    ",
        "                                                                           ",
        "                             Distances (m):                                ",
        "                                                                           ",
        "   250                                                                     ",
        "                                                                           ",
        "                                                                  80000    ",
        "                                                                           ",
        "                  Generate genetic effects?  Yes                           ",
        "                                                                           ",
        "          Create Dose and Risk Factor file?  Yes                           ",
        "                                                                           ",
        "           Create Concentration Table file?  No                            ",
        "                                                                           ",
        "                   Create Chi/Q Table file?  No                            ",
    });
    // clang-format on
    console.press(sees(population), SPACE, sees(individual), sees_focus_at(7, 49), SPACE, sees(population));
    // Two Enters lead past the population file to the first question. Space turns genetic effects
    // to No, two Enters pass the factor file, Space turns the concentration table to Yes, and two
    // more pass the Chi/Q table and leave the form.
    console.press(ENTER, ENTER, SPACE, ENTER, ENTER, SPACE, ENTER, ENTER);
    EXPECT_EQ(run(), ENTER);
    EXPECT_FALSE(dataset.run.genetic_effects);
    EXPECT_TRUE(dataset.run.factor_report);
    EXPECT_TRUE(dataset.run.concentration_report);
    EXPECT_FALSE(dataset.run.chi_q_report);
}

TEST_F(EntryForm, RunLinks) {
    // Field 26, the population file, comes second on the form in spite of its number, so the way
    // down is 1, 26, 22, 23, 24, 25.
    expect_links(run, {{1, 1, {25, 26, 1, 1, 26}},
                       {26, 1, {1, 22, 26, 26, 22}},
                       {22, 1, {26, 23, 22, 22, 23}},
                       {23, 1, {22, 24, 23, 23, 24}},
                       {24, 1, {23, 25, 24, 24, 25}},
                       {25, 1, {24, 1, 25, 25, 0}}});
    dataset.run.type = RunType::individual;
    // Distances are fields 2 to 21 in two rows of ten, so 2 stands above 12. Field 8 lies straight
    // below the run type, at column 49, and its column is the way through for Up and Down: 1, 8,
    // 18, 22. At the ends of the rows Up and Down stay within the pair, Left and Right go round in
    // the row, and Enter follows the numbers.
    expect_links(run, {{1, 1, {25, 8, 1, 1, 2}},
                       {2, 5, {12, 12, 11, 3, 3}},
                       {8, 5, {1, 18, 7, 9, 9}},
                       {11, 5, {21, 21, 10, 2, 12}},
                       {12, 5, {2, 2, 21, 13, 13}},
                       {18, 5, {8, 22, 17, 19, 19}},
                       {21, 5, {11, 11, 20, 12, 22}},
                       {22, 1, {18, 23, 22, 22, 23}},
                       {25, 1, {24, 1, 25, 25, 0}}});
}

TEST_F(EntryForm, ADistanceIsBlankOrFrom1To80000) {
    const auto refusal = sees(Shows("The distance entered is not valid."));
    // The fifth digit fills the field, so 80001 is refused without Enter, while 80000, the highest
    // allowed, is taken and passes on to field 3.
    console.press(SPACE, ENTER, "80001", refusal, ENTER, "80000");
    // Escape is held back too while the field holds 0, and the cursor returns to the start of that
    // field. The 1 then overwrites the 0, and the second Enter passes over a blank field, which is
    // accepted.
    console.press("0", ESC, refusal, ENTER, sees_cursor_at(11, 14), "1", ENTER, ENTER, ESC);
    run();
    EXPECT_EQ(dataset.run.distances, (Distances{"80000", "1"}));
}

// ---- METEOROLOGICAL DATA

TEST_F(EntryForm, WeatherShowsItsDefaults) {
    // clang-format off
    const auto defaults = ShowsAt(3, 4, {
        "                          METEOROLOGICAL DATA                              ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                       Wind file to use:  [      ]                         ",
        "                                                                           ",
        "                   Annual precipitation:  100.   (cm/y)                    ",
        "                                                                           ",
        "             Annual ambient temperature:  10.    (°C)                      ",
        "                                                                           ",
        "                          Height of lid:  1000   (m)                       ",
    });
    // clang-format on
    console.press(sees(defaults), ESC);
    weather();
    // The form is one column. Up and Down go round it, and the wind file, chosen from a list,
    // takes a single Right.
    expect_links(
        weather,
        {{1, 1, {4, 2, 1, 1, 2}}, {2, 5, {1, 3, 2, 2, 3}}, {3, 5, {2, 4, 3, 3, 4}}, {4, 5, {3, 1, 4, 4, 0}}});
}

TEST_F(EntryForm, PrecipitationReachesTheParticlesUnlessItIsNegative) {
    samples::add(dataset, "CO-60");
    samples::add(dataset, "H-3");
    // Alt-D empties a field first, as typing writes over old characters and leaves those behind
    // them. The -5 is refused with a bell and the cursor stays in the field, while the temperature
    // may be negative.
    console.press(DOWN, ALT_D, "-5", ENTER, sees_cursor_at(10, 46), ALT_D, "50", ENTER, ALT_D, "-3", ESC);
    weather();
    EXPECT_EQ(console.bells, 1);
    EXPECT_EQ(dataset.weather, (MeteorologicalData{.precipitation = "50.", .temperature = "-3."}));
    // The accepted 50 has been worked into sc for CO-60 without a visit to a nuclide screen; H-3
    // stays at 0.
    EXPECT_EQ(dataset.nuclides[0].sc, "5.000e-06");
    EXPECT_EQ(dataset.nuclides[1].sc, "0.");
}

TEST_F(EntryForm, FilesAreChosenByTheirStems) {
    // B.POP lies among the wind files with the wrong extension and must not be offered; town.pop
    // has its extension in small letters and must be.
    for (const char* file :
         {"WNDFILES/GREENSBO.WND", "WNDFILES/A.WND", "WNDFILES/B.POP", "POPFILES/town.pop"}) {
        scratch.write(file, "");
    }
    const auto winds = ShowsAt(7, 58,
                               {"╔════════╗",  //
                                "║A       ║",  //
                                "║GREENSBO║",  //
                                "║        ║"});
    // Enter takes A and stays on the field. The list is then opened again, Down goes to GREENSBO,
    // and Escape closes the list without taking it, so A remains.
    console.press(SPACE, sees(winds), ENTER, SPACE, DOWN, ESC, ESC);
    weather();
    EXPECT_EQ(dataset.weather.wind_file, "A");

    // The field number is still 1 from the weather screen, so Down leads from the run type to the
    // population file.
    console.press(DOWN, SPACE, sees(ShowsAt(8, 63, {"║town    ║"})), ENTER, ESC);
    run();
    EXPECT_EQ(dataset.run.population_file, "town");
    // Looking through the two directories must leave the program in its root, where its relative
    // paths begin.
    EXPECT_EQ(platform::current_directory(), "KESTAPC");
}

TEST_F(EntryForm, WithoutFilesNothingIsChosen) {
    console.press(SPACE, sees(Shows("No wind files found!")), ENTER);
    // Without the directory, a wind file in the root must not be offered in its stead.
    scratch.write("STRAY.WND", "");
    console.press([] { std::filesystem::remove("WNDFILES"); }, SPACE, sees(Shows("FILE ERROR!")), ENTER, ESC);
    weather();
    // The population directory still exists, so it gives the message for an empty directory and
    // not the file error.
    console.press(DOWN, SPACE, sees(Shows("No population files found!")), ENTER, ESC);
    run();
    EXPECT_EQ(dataset, Dataset());
    EXPECT_EQ(platform::current_directory(), "KESTAPC");
}

TEST_F(EntryForm, AFileDirectoryThatCannotBeListedIsNotTakenForAnEmptyOne) {
    scratch.write("WNDFILES/SITE.WND", "");
    scratch.write("POPFILES/TOWN.POP", "");
    // The faults make the listing of both directories fail although each holds a fitting file, so
    // a message that no files were found would be untrue here.
    const platform::FileFault winds(platform::FileStep::list, "WNDFILES");
    const platform::FileFault towns(platform::FileStep::list, "POPFILES");
    console.press(SPACE, sees(AllOf(Shows("to read from file"), Shows(" WNDFILES "))), ENTER, ESC);
    weather();
    console.press(DOWN, SPACE, sees(AllOf(Shows("to read from file"), Shows(" POPFILES "))), ENTER, ESC);
    run();
    EXPECT_EQ(dataset, Dataset());
}

// ---- SOURCE DATA

TEST_F(EntryForm, EachSourceHasAColumn) {
    // clang-format off
    const auto one_stack = ShowsAt(3, 4, {
        "                              SOURCE DATA                                  ",
        "                                                                           ",
        "                                                                           ",
        "   Source type:  Stack                        Number of sources:   1       ",
        "                                                                           ",
        "      Source #:   1                                                        ",
        "                                                                           ",
        "                                                                           ",
        "     Height:  1.                                                           ",
        "       (m)                                                                 ",
        "                                                                           ",
        "   Diameter:  0.                                                           ",
        "      (m)                                                                  ",
        "                                                                           ",
        " Plume rise:  Buoyant               Enter heat release rate (cal/sec)      ",
        "                                    for each source.                       ",
        "                                                                           ",
        "              0.                                                           ",
        "                                                                           ",
        "                                                                           ",
    });
    // The way here: six Spaces take the number of sources from 1 up to 6 and round to 1, Left goes
    // to the source type, where Space chooses Area, and back on the number two Spaces give 3.
    const auto three_areas = ShowsAt(6, 4, {
        "   Source type:  Area                         Number of sources:   3       ",
        "                                                                           ",
        "      Source #:   1         2         3                                    ",
        "                                                                           ",
        "                                                                           ",
        "     Height:  2.        3.        4.                                       ",
        "       (m)                                                                 ",
        "                                                                           ",
        "       Area:  5.        6.        7.                                       ",
        "       (m²)                                                                ",
        "                                                                           ",
        " Plume rise:  Momentum              Enter exit velocity (meters/sec)       ",
        "                                    for each source.                       ",
        "                                                                           ",
        "              8.        9.        10.                                      ",
    });
    // clang-format on
    console.press(sees(one_stack), ENTER, "      ", sees(one_stack), LEFT, SPACE, ENTER, "  ", ENTER);
    // An \r in a text is Enter. The heights come first, then the areas, then Space changes the
    // plume rise to momentum before its three values are typed.
    console.press("2\r3\r4\r5\r6\r7\r", SPACE, ENTER, "8\r9\r10.", sees(three_areas), ENTER);
    EXPECT_EQ(source(), ENTER);
    // Sources four to six are not in use and keep their defaults, 1. and 0.
    EXPECT_EQ(dataset.sources, (SourceData{SourceType::area,
                                           3,
                                           {"2.", "3.", "4.", "1.", "1.", "1."},
                                           {"5.", "6.", "7.", "0.", "0.", "0."},
                                           PlumeRiseType::momentum,
                                           {"8.", "9.", "10.", "0.", "0.", "0."}}));
}

TEST_F(EntryForm, EachKindOfPlumeRiseKeepsItsValues) {
    dataset.sources.plume_value[0] = "33.";
    // clang-format off
    const auto fixed = ShowsAt(17, 4, {
        " Plume rise:  Fixed                 Enter plume rise (meters) for          ",
        "                                    each Pasquill category.                ",
        "                                                                           ",
        "        A         B         C         D         E         F         G      ",
        "                                                                           ",
        "    1.        2.        0.        0.        0.        0.        0.         ",
    });
    const auto zero = ShowsAt(17, 4, {
        " Plume rise:  Zero                  Plume rise is zero for                 ",
        "                                    each Pasquill category.                ",
        "                                                                           ",
        "        A         B         C         D         E         F         G      ",
        "                                                                           ",
        "    0.        0.        0.        0.        0.        0.        0.         ",
    });
    const auto buoyant = ShowsAt(20, 4, {
        "              33.                                                          ",
        "                                                                           ",
        "                                                                           ",
    });
    // clang-format on
    field = 15;
    // Two Spaces go from buoyant past momentum to fixed. The 1 and 2 go into categories A and B,
    // and Up takes the 2 and returns to the type. One more Space shows zeros, and another
    // completes the round of four, with the 33. back in place.
    console.press("  ", ENTER, "1\r2", UP, sees(fixed), SPACE, sees(zero), SPACE, sees(buoyant), ESC);
    source();
    // The fixed figures have a place of their own: neither the zeros on the screen nor the return
    // to buoyant has touched them.
    EXPECT_EQ(dataset.sources.fixed_rise[1], "2.");
}

// Heights are fields 3 to 8, diameters 9 to 14, the plume rise type 15, and plume values 16 to 22.
TEST_F(EntryForm, SourceLinksReachOnlyWhatIsInUse) {
    // A source's plume value is field 16 plus its number, so two sources use 17 and 18, and Enter
    // goes from 15 straight to 17. The first source's column is 1, 3, 9, 15, 17. The second's is
    // 4, 10, 18, with no field above, so Up from 4 goes round to 18.
    dataset.sources.count = 2;
    expect_links(source, {{1, 1, {17, 3, 2, 2, 2}},
                          {2, 1, {2, 2, 1, 1, 3}},
                          {3, 9, {1, 9, 4, 4, 4}},
                          {4, 9, {18, 10, 3, 3, 9}},
                          {10, 9, {4, 18, 9, 9, 15}},
                          {15, 1, {9, 17, 15, 15, 17}},
                          {17, 9, {15, 1, 18, 18, 18}},
                          {18, 9, {10, 4, 17, 17, 0}}});
    // A fixed rise uses 16 to 22 for its seven categories, though there are two sources. Fields 16
    // and 19 have no source in their columns, so Up and Down stay on them, whereas 22 lies below
    // the number of sources and is linked with field 2.
    dataset.sources.plume_rise = PlumeRiseType::fixed;
    expect_links(source, {{2, 1, {22, 22, 1, 1, 3}},
                          {15, 1, {9, 17, 15, 15, 16}},
                          {16, 9, {16, 16, 22, 17, 17}},
                          {18, 9, {10, 4, 17, 19, 19}},
                          {19, 9, {19, 19, 18, 20, 20}},
                          {22, 9, {2, 2, 21, 16, 0}}});
    // Six sources fill the columns, so field 2 now leads down to 8 and up to 14. A rise of zero
    // has no values to enter, so Enter on 15 leaves the form.
    dataset.sources.count = 6;
    dataset.sources.plume_rise = PlumeRiseType::zero;
    expect_links(source, {{1, 1, {15, 3, 2, 2, 2}},
                          {2, 1, {14, 8, 1, 1, 3}},
                          {5, 9, {11, 11, 4, 6, 6}},
                          {8, 9, {2, 14, 7, 3, 9}},
                          {15, 1, {9, 1, 15, 15, 0}}});
}

// ---- AGRICULTURAL DATA

TEST_F(EntryForm, AFoodSourceShowsItsFractions) {
    // clang-format off
    const auto urban = ShowsAt(3, 4, {
        "                           AGRICULTURAL DATA                               ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                Source:  Urban         Vegetable    Milk      Meat         ",
        "                                                                           ",
        "            Fraction home produced:      .076       .0        .008         ",
        "                                                                           ",
        "     Fraction from assessment area:      .924       1.0       .992         ",
        "                                                                           ",
        "                 Fraction imported:      .0         .0        .0           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "               Beef cattle density:  0.         (#/ha)                     ",
        "                                                                           ",
        "               Milk cattle density:  0.         (#/ha)                     ",
        "                                                                           ",
        "          Land fraction cultivated                                         ",
        "               for vegetable crops:  0.                                    ",
    });
    // clang-format on
    console.press(sees(urban), SPACE, sees(ShowsAt(9, 45, {".7         .399      .442"})), ENTER);
    // Enter has led to field 11, so 2 and 3 are the cattle densities and 1.01 is the land
    // fraction, just above the limit of 1.
    console.press("2\r3\r1.01\r", sees(Shows("The fraction entered is not valid.")), ENTER);
    // The blank after 1.0 wipes out the last character of the refused -.01, which would otherwise
    // stay behind it.
    console.press("-.01\r", sees(Shows("The fraction entered is not valid.")), ENTER, "1.0 \r");
    EXPECT_EQ(agriculture(), ENTER);
    // The fractions shown for the rural source are not copied into the entered ones, which stay at
    // their defaults.
    EXPECT_EQ(dataset.agriculture, (AgriculturalData{FoodSource::rural, {}, "2.", "3.", "1.0"}));
}

TEST_F(EntryForm, EnteredFractionsMustSumToOneWhicheverKeyLeaves) {
    // clang-format off
    const auto entered = ShowsAt(9, 4, {
        "            Fraction home produced:      1.         0.        .3           ",
        "                                                                           ",
        "     Fraction from assessment area:      0.         .31       .3           ",
        "                                                                           ",
        "                 Fraction imported:      0.         .69       .3           ",
        "                                                                           ",
        "                             Each of the above columns must sum to 1.0     ",
    });
    // clang-format on
    const auto refusal = sees(Shows("Columns do not sum to 1.0"));
    // Five Spaces go from urban to the last of six food sources, the one with entered fractions.
    // Typing goes row by row, and a bare Enter accepts the figure already there. The meat column
    // comes to .3 + .3 + .3 = .9, so Escape is refused and the focus returns to the food source.
    console.press("     \r", "1\r\r.3\r", "\r.31\r.3\r", "\r.69\r.3", ESC, refusal, ENTER,
                  sees_focus_at(7, 29));
    // One Space goes round to urban, where the rule about the columns is not shown, and five more
    // come back to the entered figures, which have been kept. Page Down is refused like Escape.
    console.press(SPACE, sees(Not(Shows("must sum"))), "     ", sees(entered), PAGE_DOWN, refusal, ENTER);
    // Down goes to the vegetable fraction and Left round the row to meat, where .4 makes the
    // column .4 + .3 + .3 = 1, so F2 gets through.
    console.press(DOWN, LEFT, ".4", F2);
    EXPECT_EQ(agriculture(), F2);
    // Stored by food and then by origin, so a column of the screen is a row here.
    EXPECT_EQ(dataset.agriculture.entered_fractions,
              (FoodFractions{{{"1.", "0.", "0."}, {"0.", ".31", ".69"}, {".4", ".3", ".3"}}}));
}

TEST_F(EntryForm, AnEnteredFractionIsAtMostOne) {
    dataset.agriculture.food_source = FoodSource::entered;
    // Columns that sum to 1 from the start, so that the refusals below come from the single figure
    // and not from a sum.
    dataset.agriculture.entered_fractions = {{{"1.", "0.", "0."}, {"1.", "0.", "0."}, {"1.", "0.", "0."}}};
    field = 2;
    const auto refusal = sees(Shows("The fraction entered is not valid."));
    // The blanks wipe out what the refused -.5 leaves behind the new .5; a fifth character would
    // fill the field and pass on. Down leads to the fraction below, and .5 + .5 + 0 = 1 lets F2
    // through.
    console.press("1.5\r", refusal, ENTER, "-.5\r", refusal, ENTER, ".5  ", DOWN, ".5", F2);
    EXPECT_EQ(agriculture(), F2);
    EXPECT_EQ(dataset.agriculture.entered_fractions,
              (FoodFractions{{{".5", ".5", "0."}, {"1.", "0.", "0."}, {"1.", "0.", "0."}}}));
}

TEST_F(EntryForm, AgricultureLinks) {
    expect_links(agriculture, {{1, 1, {13, 11, 1, 1, 11}},
                               {11, 9, {1, 12, 11, 11, 12}},
                               {12, 9, {11, 13, 12, 12, 13}},
                               {13, 9, {12, 1, 13, 13, 0}}});
    // Urban's fractions are taken over while urban is still the source. Their columns sum to 1, as
    // .076 + .924 + .0 does; otherwise the form would refuse to be left and the table could not be
    // tried.
    dataset.agriculture.entered_fractions = food_fractions(dataset.agriculture);
    dataset.agriculture.food_source = FoodSource::entered;
    // Fields 2 to 10 are three rows of three, with vegetables, milk and meat across. The vegetable
    // column is the way through the form, 1, 2, 5, 8, 11, while the other two go round in
    // themselves, as from 9 to 3. Left and Right go round in a row, and Enter follows the numbers.
    expect_links(agriculture, {{1, 1, {13, 2, 1, 1, 2}},
                               {2, 5, {1, 5, 4, 3, 3}},
                               {3, 5, {9, 6, 2, 4, 4}},
                               {4, 5, {10, 7, 3, 2, 5}},
                               {5, 5, {2, 8, 7, 6, 6}},
                               {6, 5, {3, 9, 5, 7, 7}},
                               {7, 5, {4, 10, 6, 5, 8}},
                               {8, 5, {5, 11, 10, 9, 9}},
                               {9, 5, {6, 3, 8, 10, 10}},
                               {10, 5, {7, 4, 9, 8, 11}},
                               {11, 9, {8, 12, 11, 11, 12}},
                               {13, 9, {12, 1, 13, 13, 0}}});
}

// ---- Every choice field

/// Space steps through the rows of the field's table, and through no more: each shows its label, gives the
/// dataset its value, and comes back from the dataset file as it went in.
TEST_F(EntryForm, EveryChoiceOffersTheRowsOfItsTableAndNoMore) {
    // Goes once round a choice field with Space. The value refers to the member of the fixture's
    // dataset that the field edits, so the checks read what the screen has just written; row and
    // column say where its label is shown.
    const auto expect_rows = [this](const std::function<platform::Key()>& screen, int number, auto& value,
                                    const auto& choices, int row, int column) {
        const int first = choices.code_of(value);
        // As many presses as the table has rows: with six rows and code 0 at the start, the codes
        // are 1, 2, 3, 4, 5, 0.
        for (int step = 1; step <= choices.count(); ++step) {
            const int code = (first + step) % choices.count();
            const std::string label(choices.row(code).label);
            // The check runs later, inside screen(), so the code and the label are copied, while
            // the value is taken by reference, to be read at that moment.
            console.press(SPACE, sees(ShowsAt(row, column, {label})), [this, &value, &choices, code, label] {
                EXPECT_EQ(choices.code_of(value), code) << label;
                // Text that is read and written again must come out the same, so a label or code
                // that the reader does not know shows up here.
                const Dataset stored = parse_dataset(dataset_text(dataset));
                EXPECT_EQ(dataset_text(stored), dataset_text(dataset)) << label;
            });
        }
        console.press(ESC);
        field = number;
        EXPECT_EQ(screen(), ESC);
        // One press per row must end where it began; a row more or less on the screen would end
        // elsewhere.
        EXPECT_EQ(choices.code_of(value), first);
    };
    expect_rows(run, 1, dataset.run.type, RUN_TYPES, 7, 49);
    // These screen rows belong to the population layout, which is in force again because the call
    // before ends on the run type it began with.
    expect_rows(run, 22, dataset.run.genetic_effects, ANSWERS, 11, 49);
    expect_rows(run, 23, dataset.run.factor_report, ANSWERS, 13, 49);
    expect_rows(run, 24, dataset.run.concentration_report, ANSWERS, 15, 49);
    expect_rows(run, 25, dataset.run.chi_q_report, ANSWERS, 17, 49);
    expect_rows(source, 1, dataset.sources.type, SOURCE_TYPES, 6, 21);
    expect_rows(source, 2, dataset.sources.count, SOURCE_COUNTS, 6, 70);
    expect_rows(source, 15, dataset.sources.plume_rise, PLUME_RISE_TYPES, 17, 18);
    // The round passes through the entered fractions but ends on urban, so Escape is not held up
    // by columns that do not sum to 1.
    expect_rows(agriculture, 1, dataset.agriculture.food_source, FOOD_SOURCES, 7, 29);
}

}  // namespace
}  // namespace datasets
