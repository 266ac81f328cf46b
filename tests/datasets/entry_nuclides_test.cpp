// The three entry screens that show the nuclide list.
#include <filesystem>
#include <string>

#include "datasets/screens/entry/screens.h"
#include "tests/datasets/entry_fixture.h"

namespace datasets {
namespace {

using namespace platform::key;
using test_support::Shows;
using test_support::ShowsAt;
using test_support::ShowsInColors;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// Drives the nuclide list, the release rates and the size and class screen with scripted keys, and
// compares the text drawn and the dataset left behind. A test may prepare the dataset first; it
// then queues keys and looks with console.press, and last calls the screen function, which works
// through the queue. Steps take effect in the order in which they stand, so a look placed after a
// key sees that key's result. The dataset, the cursor and the count of bells live as long as the
// test, so two screen calls in one test build on each other.
class NuclideScreen : public EntryTest {
protected:
    /// Fills the list up to `count` with nuclides that begin no chain: Z-240, Z-241 and so on.
    void fill_to(int count) {
        // Counting starts at the present size, so nuclides added before stay in front. The names
        // come round after 25: n = 24 gives Z-264 and n = 25 gives Z-240 again, so an empty list
        // filled to 35 holds ten names twice.
        for (int n = static_cast<int>(dataset.nuclides.size()); n < count; ++n) {
            samples::add(dataset, "Z-" + std::to_string(240 + n % 25));
        }
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const nuclide_record& nuclide : dataset.nuclides) {
            all.push_back(nuclide.nucname.trimmed());
        }
        return all;
    }

    auto sees_help(const std::string& more) const {
        return sees(ShowsAt(25, 2, {"<Esc> Quit  <F2> Scr Menu  <PgUp/Dn> Prev/Next" + more + ' '}));
    }
    // Twelve rows from row 9 make a column of the list, and the pointers of its three columns
    // stand at 7, 22 and 37. Counting from 0, nuclide 13 is therefore pointed at in (10, 22) and
    // nuclide 35, the last that fits, in (20, 37).
    auto sees_pointer_at(int row, int column) const { return sees(ShowsAt(row, column, {"►"})); }

    platform::Key run_list() { return radionuclide_list_screen(dataset, cursor); }

    // Place in the list, counted from 0. The screen changes it, so a test can set it before the
    // call and read it afterwards.
    int cursor = 0;
};

// ---- RADIONUCLIDE LIST. In its list box a letter leads to the next name that begins with it.

TEST_F(NuclideScreen, AnEmptyListInvitesToSelect) {
    const auto empty =
        AllOf(ShowsAt(3, 31, {"RADIONUCLIDE LIST"}), ShowsAt(7, 9, {"Nuclide", "       ", "[     ]"}),
              ShowsAt(22, 9, {"No nuclides have been selected.  Press <Space> to select a nuclide."}),
              Not(Shows("►")));
    console.press(sees_help("  <Space> List Box  <Delete> Del"), UP, DOWN, LEFT, RIGHT, HOME, END, DELETE, F3,
                  "x");
    console.press(SPACE, sees(ShowsAt(6, 34, {"╔═══════╗", "║AC-228 ║"})), ESC, sees(empty), ENTER);
    EXPECT_EQ(run_list(), ENTER);
    // The empty list is sent nine keys that do not end the screen, but the bell may ring just
    // three times, so a key does not ring merely because there is nothing to act on.
    EXPECT_EQ(console.bells, 3);
}

TEST_F(NuclideScreen, NuclidesAndChainsAreAddedAtTheEnd) {
    // clang-format off
    const auto list = ShowsAt(7, 4, {
        "     Nuclide        Nuclide                                                ",
        "                                                                           ",
        "     H-3          ► H-3                                                    ",
        "     CS-137         [     ]                                                ",
        "     TH-232  ╗                                                             ",
        "     RA-228  ║                                                             ",
        "     AC-228  ║                                                             ",
        "     TH-228  ║                                                             ",
        "     RA-224  ║                                                             ",
        "     RN-220  ║                                                             ",
        "     PO-216  ║                                                             ",
        "     PB-212  ║                                                             ",
        "     BI-212  ║                                                             ",
        "     TL-208  ╝                                                             ",
        "                                                                           ",
        "     Number of nuclides:   13                                              ",
    });
    // clang-format on
    const auto duplicate = sees(Shows("already appears in the list."));
    console.press(SPACE, "h", ENTER, SPACE, "ccc", ENTER,
                  sees(AllOf(Shows("Cesium chain."), Not(Shows("[     ]")))), "n");
    // The fourth T is TH-232, and "y" brings in its whole chain of ten. With H-3 and the single
    // CS-137 that makes twelve, so the pointer must stand on the last row of the first column.
    console.press(SPACE, "tttt", ENTER, sees(Shows("Thorium chain.")), "y", sees_pointer_at(20, 7));
    console.press(SPACE, "h", ENTER, duplicate, "n", sees(ShowsAt(7, 24, {"       ", "       ", "[     ]"})));
    console.press(SPACE, "h", ENTER, duplicate, "y", sees(list),
                  sees(ShowsInColors(9, 22, "►", YELLOW_ON_BLUE)));
    console.press(sees(ShowsInColors(9, 24, "H-3", YELLOW_ON_BLUE)),
                  sees(ShowsInColors(20, 9, "TL-208", WHITE_ON_BLUE)), F2);
    EXPECT_EQ(run_list(), F2);
    EXPECT_EQ(dataset.nuclides[1].chaininfo, ChainRole::INDIVIDUAL);
    EXPECT_EQ(dataset.nuclides[3].i[0], 3);
}

TEST_F(NuclideScreen, TheListTakesNoMoreThan36) {
    fill_to(35);
    // One place is left and the Cesium chain needs two, for CS-137 and BA-137M. The chain is
    // refused as a whole, without adding its head, and the pointer goes back to the first nuclide.
    console.press(SPACE, "ccc", ENTER, "y", sees(Shows("There is not enough space")), ENTER,
                  sees_pointer_at(9, 7));
    console.press(SPACE, "h", ENTER, sees_pointer_at(20, 37), sees_help("  <Delete> Del"),
                  sees(Not(Shows("[     ]"))));
    console.press(SPACE, sees(Shows("Nuclide list is full.")), ENTER, ESC);
    run_list();
    ASSERT_EQ(names().size(), 36U);
    EXPECT_EQ(names().back(), "H-3");
}

TEST_F(NuclideScreen, TheCursorMovesInTheGridAndIsKeptWithinTheList) {
    fill_to(14);
    cursor = 30;
    // The cursor of 30 is brought back to 13, the last of 14. DOWN runs on from the last nuclide
    // to the first, LEFT wraps within the row to nuclide 12, and UP goes from there to nuclide 11,
    // at the foot of the first column.
    console.press(sees_pointer_at(10, 22), DOWN, sees_pointer_at(9, 7), LEFT, sees_pointer_at(9, 22), UP,
                  sees_pointer_at(20, 7));
    // Row 20 has a nuclide in the first column alone, so RIGHT stays there. ENTER steps from the
    // first nuclide to the second, but on the last one it leaves the screen, which is why END
    // comes before the final ENTER.
    console.press(RIGHT, sees_pointer_at(20, 7), HOME, ENTER, sees_pointer_at(10, 7), END, ENTER);
    EXPECT_EQ(run_list(), ENTER);
    EXPECT_EQ(cursor, 13);
}

TEST_F(NuclideScreen, DeletingKeepsChainsWholeAndLinked) {
    // Fifteen nuclides result: two single ones, ten of the Thorium chain, two of the Cesium chain,
    // and SR-90. Once H-3 and SR-90 are deleted the pointer is on the last of 13, and three UPs
    // lead to BI-212, in the middle of the Thorium chain.
    samples::add(dataset, "H-3");
    samples::add(dataset, "I-131");
    samples::add_chain_of(dataset, "TH-232");
    samples::add_chain_of(dataset, "CS-137");
    samples::add(dataset, "SR-90");
    // clang-format off
    const auto rest = ShowsAt(7, 4, {
        "     Nuclide                                                               ",
        "                                                                           ",
        "   ► I-131                                                                 ",
        "     CS-137  ╗                                                             ",
        "     BA-137M ╝                                                             ",
        "     [     ]                                                               ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "     Number of nuclides:   3                                               ",
    });
    // clang-format on
    console.press(DELETE, END, DELETE, sees_pointer_at(9, 22), UP, UP, UP);
    console.press(DELETE, sees(AllOf(Shows("is a member of the"), Shows("Thorium chain."))), "n",
                  sees_pointer_at(18, 7));
    console.press(DELETE, "y", sees(rest), ESC);
    run_list();
    ASSERT_THAT(names(), ElementsAre("I-131", "CS-137", "BA-137M"));
    // CS-137, the head of BA-137M's chain, was thirteenth when it was added and is second now,
    // after twelve nuclides before or behind it have gone.
    EXPECT_EQ(dataset.nuclides[2].i[0], 2);
}

TEST_F(NuclideScreen, TroubleWithTheCatalogueAddsNothing) {
    std::string damaged = samples::catalogue_text();
    damaged[damaged.find("BA-137M") + 9] = '?';
    scratch.write("POINTER.DAT", damaged);
    const auto file_box = sees(AllOf(Shows("FILE ERROR!"), Shows("POINTER.DAT")));
    console.press(SPACE, "ccc", ENTER, "y", sees(Shows("Error #4 encountered while")), ENTER);
    // The file is emptied by a step of the script, while the list screen is already running. The
    // box that follows shows that SPACE reads the catalogue again and does not use what it read
    // before.
    console.press([&] { scratch.write("POINTER.DAT", ""); }, SPACE, file_box, ENTER);
    console.press([] { std::filesystem::remove("POINTER.DAT"); }, SPACE, file_box, ENTER, ESC);
    run_list();
    EXPECT_TRUE(dataset.nuclides.empty());
}

/// The chains and the radon run take their lines by number, so a catalogue whose lines have moved is refused
/// before its list is shown.
TEST_F(NuclideScreen, ACatalogueWhoseLinesHaveMovedAddsNothing) {
    const std::string sound = samples::catalogue_text();
    scratch.write("POINTER.DAT", sound.substr(0, sound.find('\n') + 1) + sound);
    console.press(SPACE,
                  sees(AllOf(Shows("Error #2 encountered while"), Shows("POINTER.DAT, line 3:"), Shows("Z-1"),
                             Shows("stands where the Thorium chain needs AC-228."), Not(Shows("╔═══════╗")))),
                  ENTER, ESC);
    run_list();
    EXPECT_TRUE(dataset.nuclides.empty());
}

TEST_F(NuclideScreen, AFigureOfTheCatalogueThatARunWouldRefuseAddsNothing) {
    // I-131's line: class D at 1 um, code 65, so one inhalation set.
    const struct {
        std::string from, to;
        std::vector<std::string> box;
    } cases[] = {
        {" 5.0E-02 .95",
         " 5.0E-02 5.",
         {"Error #16", "POINTER.DAT, line 86:", "has a GI_ING of 5, but it must be 0 to 1."}},
        {" 5.0E-02 .95",
         " 1.5 .95",
         {"Error #15", "POINTER.DAT, line 86:", "has a GI_INH of 1.5, but it must be 0 to 1."}},
        {" 6 1 1 ",
         " 6 2 1 ",
         {"Error #12", "POINTER.DAT, line 86:", "has 2 inhalation sets, but at most 1."}},
        {" 6 1 1 ",
         " 0 1 1 ",
         {"Error #11", "POINTER.DAT, line 86:", "has no records in an inhalation set."}},
        {"I-131    D",
         "I-131    W",
         {"Error #4", "POINTER.DAT, line 86:", "has the class Week, which code 65"}},
        // What the code offers must be what a run can be made of.
        {" 65 ", " 64 ", {"Error #7", "has the code 64, which is not among the codes."}},
        {" 6 1 1 ", " 6 1 0 ", {"Error #14", "has the size 0.0, which code 65 does not offer."}},
        {" 65 ", " 67 ", {"Error #12", "has 1 inhalation set, but needs 2 for code 67."}},
    };
    for (const auto& c : cases) {
        std::string damaged = samples::catalogue_text();
        const std::size_t line = damaged.find("I-131 ");
        const std::size_t at = damaged.find(c.from, line);
        ASSERT_LT(at, damaged.find('\n', line)) << c.from;
        damaged.replace(at, c.from.size(), c.to);

        std::vector<test_support::ScreenMatcher> box;
        for (const std::string& text : c.box) {
            box.push_back(Shows(text));
        }
        // The loop just queues its steps; they run later, inside the one call of run_list. The
        // lambda must therefore hold its own copy of the damaged text, since the variable is gone
        // by then. ENTER closes the box, and the same list screen goes on to the next case.
        console.press([this, damaged] { scratch.write("POINTER.DAT", damaged); }, SPACE, "i", ENTER,
                      sees(testing::AllOfArray(box)), ENTER);
    }
    console.press(ESC);
    run_list();
    EXPECT_TRUE(dataset.nuclides.empty());
}

// ---- RELEASE DATA and SIZE & CLASS DATA

TEST_F(NuclideScreen, WithoutNuclidesThereIsNothingToEnter) {
    console.press(sees(Shows("RELEASE DATA cannot be")), sees_help(" "), ENTER, F3, PAGE_UP);
    EXPECT_EQ(release_data_screen(dataset), PAGE_UP);
    console.press(sees(Shows("SIZE & CLASS DATA cannot be")), sees_help(" "), SPACE, ESC);
    EXPECT_EQ(size_class_screen(dataset), ESC);
    // ENTER, F3 and SPACE ring, on the two screens together; PAGE_UP and ESC are taken as ways
    // out.
    EXPECT_EQ(console.bells, 3);
}

TEST_F(NuclideScreen, RatesAreEnteredSourceBySource) {
    samples::add(dataset, "H-3");
    samples::add(dataset, "CO-60");
    dataset.sources.count = 3;
    // clang-format off
    const auto second = ShowsAt(3, 4, {
        "                             RELEASE DATA                                  ",
        "                                                                           ",
        "                                                                           ",
        "  Source #:  1 <2> 3                                                       ",
        "                                                                           ",
        "  Nuclide      Ci/y                                                        ",
        "                                                                           ",
        "  H-3        3.                                                            ",
        "  CO-60      0.                                                            ",
        "                                                                           ",
    });
    // clang-format on
    console.press(sees_help("  <F3> Increment Source #"), "1\r2\r3\r", sees(second),
                  sees(ShowsInColors(6, 19, "<2>", YELLOW_ON_BLUE)));
    // F3 goes to source 3 and puts the cursor on the first rate. The "5" is not confirmed with
    // Enter, yet the next F3 must keep it while it wraps round to source 1, whose rates 1. and 2.
    // are shown again.
    console.press(F3, sees_cursor_at(10, 17), "5", F3, sees(ShowsAt(6, 16, {"<1> 2  3    "})),
                  sees(ShowsAt(10, 17, {"1.", "2."})));
    // Two F3s lead from source 1 to source 3. The first Enter passes over the 5. of H-3, and the
    // one after "6" is on the last field of the last source, so it ends the screen.
    console.press(F3, F3, "\r6\r");
    EXPECT_EQ(release_data_screen(dataset), ENTER);
    EXPECT_THAT(dataset.nuclides[0].release_rate, ElementsAre("1.", "3.", "5.", "0.", "0.", "0."));
    EXPECT_THAT(dataset.nuclides[1].release_rate, ElementsAre("2.", "0.", "6.", "0.", "0.", "0."));
}

TEST_F(NuclideScreen, RateFieldsWrapAroundAPartlyFilledColumn) {
    fill_to(26);
    console.press(sees_help("  "), sees(ShowsAt(8, 31, {"Nuclide      Ci/y        Nuclide      Ci/y"})));
    // The 26 nuclides fill two columns of twelve and two rows of the third. UP from the first
    // field reaches the last at (11, 67) and DOWN returns; LEFT then wraps along row 10, which has
    // a field in all three columns.
    console.press(UP, sees_cursor_at(11, 67), DOWN, LEFT, sees_cursor_at(10, 67), LEFT, DOWN, DOWN,
                  sees_cursor_at(12, 42));
    // RIGHT first travels through the nine places of the rate field. On leaving it there is no
    // third field in row 12, so the cursor must wrap to column 17 and not stop in the gap.
    press_times(9, RIGHT);
    console.press(sees_cursor_at(12, 17), F3, sees_cursor_at(12, 17), LEFT, sees_cursor_at(12, 42),
                  PAGE_DOWN);
    EXPECT_EQ(release_data_screen(dataset), PAGE_DOWN);
    EXPECT_EQ(console.bells, 1);
}

TEST_F(NuclideScreen, OnlyTheSizesAndClassesOfTheNuclideAreOffered) {
    for (const char* name : {"CO-60", "SR-90", "H-3", "BA-137M"}) {
        samples::add(dataset, name);
    }
    // clang-format off
    const auto changed = ShowsAt(3, 4, {
        "                           SIZE & CLASS DATA                               ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "                                                                           ",
        "  Nuclide  Size  Class                                                     ",
        "                                                                           ",
        "  CO-60    0.3   Week                                                      ",
        "  SR-90    1.0   Year                                                      ",
        "  H-3      0.0   Gas                                                       ",
        "  BA-137M  0.0   ----                                                      ",
    });
    // clang-format on
    console.press(sees_help("  <Space> Change"), "  \r \r", " \r \r", " \r \r", " \r ", sees(changed), ENTER);
    EXPECT_EQ(size_class_screen(dataset), ENTER);
    EXPECT_EQ(dataset.nuclides[0].size, ParticleSize::fine);
    EXPECT_EQ(dataset.nuclides[0].clearance_class, ClearanceClass::week);
    EXPECT_EQ(dataset.nuclides[1].clearance_class, ClearanceClass::year);
}

TEST_F(NuclideScreen, AParticleThatBecomesAGasLosesItsSizeAndScavenging) {
    const nuclide_record& carbon = samples::add(dataset, "C-14");
    console.press(RIGHT, SPACE, LEFT, SPACE, sees(ShowsAt(10, 15, {"0.0   Gas "})), ESC);
    size_class_screen(dataset);
    EXPECT_EQ(carbon.size, ParticleSize::none);
    EXPECT_EQ(carbon.sc, "0.000e+00");

    // Turned back into a particle, C-14 shows the size 1.0 again without being asked for one. The
    // SPACE that follows changes it to coarse, so the size field, which SPACE left at 0.0 for the
    // gas, takes changes again.
    console.press(RIGHT, SPACE, LEFT, sees(ShowsAt(10, 15, {"1.0   Year"})), SPACE, ESC);
    size_class_screen(dataset);
    EXPECT_EQ(carbon.size, ParticleSize::coarse);
    EXPECT_EQ(carbon.sc, "1.000e-05");
}

TEST_F(NuclideScreen, SizeAndClassFieldsWrapAroundAPartlyFilledColumn) {
    fill_to(14);
    console.press(UP, sees_focus_at(11, 40), RIGHT, sees_focus_at(11, 46), RIGHT, sees_focus_at(11, 15));
    // DOWN from the last nuclide's class goes to the first nuclide's class, so a vertical move
    // keeps to its kind of field. Row 12 has no nuclide in the second column, and RIGHT from its
    // class wraps to its size.
    console.press(LEFT, sees_focus_at(11, 46), DOWN, sees_focus_at(10, 21), DOWN, DOWN, RIGHT,
                  sees_focus_at(12, 15));
    console.press(F5, sees_focus_at(10, 15), F2);
    EXPECT_EQ(size_class_screen(dataset), F2);
    EXPECT_EQ(console.bells, 1);
}

}  // namespace
}  // namespace datasets
