// intro and default.
#include <filesystem>
#include <sstream>

#include "formats/bad_input.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/process.h"
#include "sequencer/front_page.h"
#include "sequencer/title_screen.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"

namespace {

using namespace std::chrono_literals;
using namespace test_support;
using testing::ElementsAre;

using Intro = ScreenTest;

TEST_F(Intro, ShowsTheTitleForASecond) {
    sequencer::show_title_screen();
    EXPECT_THAT(console.screen_at_last_delay, Shows("K E S T A - P C"));
    EXPECT_EQ(console.time_waited, 1s);
}

TEST_F(Intro, EndsAtAKeyAndLeavesTheNextForTheMenu) {
    // The a is taken as the key that ends the title, long before the full second is over. The b
    // must stay in the queue for whatever reads keys next.
    console.typed_ahead = {'a', 'b'};
    sequencer::show_title_screen();
    EXPECT_LT(console.time_waited, 100ms);
    EXPECT_THAT(console.typed_ahead, ElementsAre('b'));
}

/// Without trailing blanks.
std::vector<std::string> front_page() {
    // Reads SYNOP.TMP from the current directory, the scratch root of the calling test, so a
    // ScratchRoot must be alive here.
    std::istringstream text(platform::read_text_file("SYNOP.TMP"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // Trimming makes the expected lines show what is visible. Blank lines stay, as their
        // number fixes the place of what follows.
        lines.emplace_back(platform::without_trailing_blanks(line));
    }
    return lines;
}

TEST(Default, LaysThePageOutAroundTheLinesThatTalmekDrops) {
    const ScratchRoot root;
    // RADON_RUN and the population run type together give the heading Radon Population Assessment,
    // and the area source gives Area. RUN_DATE goes under the heading, DATASET_DATE further down.
    const formats::RunInput run{.texts = {.DATASET_DATE = "Jan  2, 2026   9:05 am",
                                          .RUN_DATE = "Mar 14, 2026  11:30 pm",
                                          .DATASET_NAME = "Mill",
                                          .WIND_FILE = "WNDFILES\\W.WND",
                                          .POP_FILE = "POPFILES\\P.POP",
                                          .FACILITY = "Old mill",
                                          .ADDRESS = {"1 Mill Road", "Gate 2"},
                                          .CITY = "Milltown",
                                          .STATE = "UT",
                                          .ZIP = "84000",
                                          .SOURCE_CATEGORY = "Tailings",
                                          .EMISSION_YEAR = "2025",
                                          .COMMENTS = {"First", "Second"}},
                                .RUN_TYPE = formats::RunType::population,
                                .SOURCE_TYPE = formats::SourceType::area,
                                .RADON_RUN = true};
    // At 80 characters the line comes out from column 1; with the margin of 10 that the other note
    // line gets, it would be 90 wide.
    const std::string long_line(80, '=');
    // The note is what stands before the first line that begins with a group. The & inside R&D
    // does not end it, and Later, which follows &END, does not reach the page.
    sequencer::write_front_page(run, "Figures of our R&D group\n" + long_line + "\n &METE &END\nLater\n");

    EXPECT_THAT(front_page(), testing::ElementsAreArray<std::string>({
                                  "",  // dropped
                                  "",
                                  "",
                                  "                                K E S T A - P C",
                                  "",
                                  "                                  Version 1.00",
                                  "",
                                  "                             KESTA Assessment Suite",
                                  "",
                                  "",
                                  "                         S Y N O P S I S   R E P O R T",
                                  "",
                                  "                          Radon Population Assessment",
                                  "                            Mar 14, 2026  11:30 pm",
                                  "",
                                  "",
                                  "          Facility:  Old mill",
                                  "           Address:  1 Mill Road",
                                  "                     Gate 2",
                                  "              City:  Milltown",
                                  "             State:  UT          Zip:  84000",
                                  "",
                                  "          Source Category:  Tailings",
                                  "              Source Type:  Area",
                                  "            Emission Year:  2025",
                                  "",
                                  "          Comments:  First",
                                  "                     Second",
                                  "",
                                  "",
                                  "",  // line 31, the dose's
                                  "",
                                  "",
                                  "             Dataset Name:  Mill",
                                  "             Dataset Date:  Jan  2, 2026   9:05 am",
                                  "                Wind File:  WNDFILES\\W.WND",
                                  "          Population File:  POPFILES\\P.POP",
                                  "",
                                  "",
                                  "          Figures of our R&D group",
                                  long_line,
                              }));
}

TEST(Default, RefusesAControlByteInTheNoteOnTheData) {
    // TALMEK prints these lines on the front page, where a terminal or a printer would act on the byte.
    const ScratchRoot root;
    const formats::RunInput run{.texts = {.DATASET_NAME = "Mill"}};
    // The tab between from and the is column 5 of record 2 and is shown as \x09. The tab after
    // &METE belongs to the group, not to the note, and is not what the message names.
    EXPECT_THAT([&] { sequencer::write_front_page(run, "Our figures\nfrom\tthe mill\n &METE\tTG=1 &END\n"); },
                testing::ThrowsMessage<formats::BadInput>(testing::HasSubstr(
                    "DEFAULT.DAT, record 2, column 5: the note on the data is \"from\\x09the mill\"")));
    // The refusal must leave no page behind: nothing else in this test makes the file, so one
    // found here would be a half-made page.
    EXPECT_FALSE(platform::exists("SYNOP.TMP"));
}

TEST(Default, TakesTheLettersOfCodePage437InTheNote) {
    // 81h, 82h and 9Bh are u with a diaeresis, e with an acute accent and the cent sign.
    const ScratchRoot root;
    const formats::RunInput run{.texts = {.DATASET_NAME = "Mill"}};
    sequencer::write_front_page(run, "Checked in Z\x81rich, r\x82vis\x82, 5\x9b\n&METE &END\n");
    // The note is the last thing on the page, so the final line shows it, bytes unchanged, after
    // the margin of 10 blanks.
    EXPECT_EQ(front_page().back(), "          Checked in Z\x81rich, r\x82vis\x82, 5\x9b");
}

TEST(Default, ReportsSuccessOnlyWithAFreshPage) {
    const ScratchRoot root;
    root.copy_from(source_path("tests/cases/individual-area-settling/input"));
    // Runs the real program, not just the function, in a scratch root that now holds the input
    // files of a case.
    const platform::Child program{.arguments = {program_path("default")}, .input = ""};
    EXPECT_EQ(platform::run_child(program), platform::ChildResult::succeeded);
    EXPECT_EQ(root.read("RUNINFO"), "1\r\n");
    EXPECT_THAT(front_page(), testing::Contains("                        Non-Radon Individual Assessment"));

    // What it writes is its own, whatever a link at the name led to.
    root.write("DATASETS/stack.SCR", "Example stack");
    for (const char* name : {"RUNINFO", "SYNOP.TMP"}) {
        // create_symlink fails where a name exists, so the file of the first run has to go before
        // the link is made.
        platform::remove_file(name);
        std::filesystem::create_symlink("DATASETS/stack.SCR", name);
    }
    EXPECT_EQ(platform::run_child(program), platform::ChildResult::succeeded);
    // Had the program written through the links, the dataset would now hold a status or a page.
    EXPECT_EQ(root.read("DATASETS/stack.SCR"), "Example stack");
    EXPECT_EQ(root.read("RUNINFO"), "1\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink("SYNOP.TMP"));

    // -1 is what the sequencer leaves in RUNINFO before it starts default. Without DEFAULT.DAT the
    // program fails and must leave that -1, or the run would go on with the old page.
    root.write("RUNINFO", "-1\r\n");
    platform::remove_file("DEFAULT.DAT");
    EXPECT_EQ(platform::run_child(program), platform::ChildResult::failed);
    EXPECT_EQ(root.read("RUNINFO"), "-1\r\n");
}

}  // namespace
