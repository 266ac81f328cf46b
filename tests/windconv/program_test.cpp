// The built HORVIK on a pseudo-terminal.
#include <csignal>

#include <gmock/gmock.h>

#include "formats/wind_file.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/worked_case.h"
#include "tests/windconv/star_text.h"

namespace windconv {
namespace {

using namespace platform::key;
using namespace test_support;
using testing::AllOf;
using testing::HasSubstr;

// Each test drives a running HORVIK by keystrokes and judges it by screen, exit status and files.
// File names without a directory, here and in `root`, mean the same scratch directory.
class Horvik : public testing::Test {
protected:
    // This body runs once all members exist, `terminal` included; the copy is in place before a
    // test types the first file name.
    Horvik() { std::filesystem::copy(source_path("library/GREENSBO.STR"), root.path()); }

    // Leaves the output name without its ENTER, so that the caller decides how to go on: with
    // ENTER, or with CTRL_BREAK. Waiting for the prompt and then for the echoed name keeps keys
    // from running ahead of the program. A failed ASSERT here ends only this helper, not the test.
    void type_names(const std::string& input, const std::string& output) {
        ASSERT_TRUE(terminal.shows("TO BE CONVERTED"));
        terminal.press(input, ENTER, output);
        ASSERT_TRUE(terminal.shows(".WND  " + output));
    }

    /// The weather report of a run on SITE.WND, moved to where the user would put it.
    std::string weather_report_of_travex() {
        // SITE.WND leaves its place here, so a test that reads it there must do so before asking
        // for the report.
        std::filesystem::rename("SITE.WND", "WNDFILES/SITE.WND");
        root.make_directory("OUTPUT");
        EXPECT_EQ(travex.run(), 0) << root.read("said");
        return root.read("OUTPUT/a.WEA");
    }

    WorkedCase travex{"individual-many-distances", "TRAVEX"};
    // Refers into `travex`, so it must be declared after it.
    const ScratchRoot& root = travex.root;
    PseudoTerminal terminal{{.program = program_path("HORVIK")}};
};

TEST_F(Horvik, ConvertsTheGreensboroDataForTravex) {
    type_names("greensbo.str", "SITE.WND");
    terminal.press(ENTER);
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_EQ(terminal.screen().row(6), " *** ALL DONE ***");
    EXPECT_EQ(terminal.screen().cursor(), (platform::Position{7, 0}));
    EXPECT_TRUE(terminal.is_restored());

    // Summed apart from the program: all speeds, and the records labelled SW.
    const auto wind = formats::read_wind_file("SITE.WND");
    EXPECT_NEAR(wind.AVGSPD, 3.168003, 1e-5);
    // Sectors tell where the wind blows to, with W at 4 and S at 8; six steps past S is 14, NE,
    // which is where wind from SW goes.
    EXPECT_NEAR(wind.DIRFRQ[14], 0.13351, 1e-4);
    EXPECT_THAT(weather_report_of_travex(), HasSubstr("Average Wind Speed:  3.168 m/s"));
}

TEST_F(Horvik, TravexRunsOnAGaleFromOneDirection) {
    // Sixteen records make one whole stability class, the least that can be converted.
    root.write("GALE.STR", star_text(16, GALE));
    type_names("GALE.STR", "SITE.WND");
    terminal.press(ENTER);
    EXPECT_EQ(terminal.exit_status(), 0);
    // 23 knots are 23 * 1852 / 3600 = 11.832 m/s.
    EXPECT_THAT(weather_report_of_travex(),
                AllOf(HasSubstr("Average Wind Speed: 11.832 m/s"), HasSubstr("11.830")));
}

TEST_F(Horvik, SaysWhatIsWrongWithAFileBelowTheProgressAndFails) {
    // The bad number must be reported ahead of the shortage, as two records are also too few for a
    // class.
    root.write("BAD.STR", "   N A 0.00102\r\n NNE A 0.0x141\r\n");
    type_names("BAD.STR", "SITE.WND");
    terminal.press(ENTER);
    EXPECT_EQ(terminal.exit_status(), 1);
    EXPECT_EQ(terminal.screen().row(2), "");
    EXPECT_THAT(terminal.screen().row(3), AllOf(HasSubstr("BAD.STR"), HasSubstr("record 2")));
    EXPECT_FALSE(root.has("SITE.WND"));
}

TEST_F(Horvik, SaysThatItCannotWriteBelowTheProgressAndFails) {
    // A directory counts as an existing file for the overwrite question, yet opening it for
    // writing fails even for root.
    root.make_directory("SITE.WND");
    type_names("GREENSBO.STR", "SITE.WND");
    terminal.press(ENTER);
    ASSERT_TRUE(terminal.shows("OVERWRITE IT"));
    terminal.press("Y", ENTER);
    EXPECT_EQ(terminal.exit_status(), 1);
    EXPECT_EQ(terminal.screen().row(4), " WRITING TRAVEX FORMAT WIND DATA");
    EXPECT_EQ(terminal.screen().row(5), "");
    EXPECT_EQ(terminal.screen().row(6), "HORVIK: open failure on unit 12, file SITE.WND: Is a directory");
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Horvik, WritesThroughALinkWhereverItLeads) {
    root.write("../elsewhere/SITE.WND", "old");
    std::filesystem::create_symlink("../elsewhere/SITE.WND", "SITE.WND");
    type_names("GREENSBO.STR", "SITE.WND");
    terminal.press(ENTER);
    ASSERT_TRUE(terminal.shows("OVERWRITE IT"));
    terminal.press("Y", ENTER);
    EXPECT_EQ(terminal.exit_status(), 0);
    // Replacing the file by renaming a new one over it would turn the link into a plain file and
    // leave "old" at its target.
    EXPECT_TRUE(std::filesystem::is_symlink("SITE.WND"));
    EXPECT_THAT(root.read("../elsewhere/SITE.WND"), testing::StartsWith("\x01\x02\x03\r\n"));
}

TEST_F(Horvik, CtrlCAborts) {
    type_names("GREENSBO.STR", "SITE.WND");
    terminal.press(CTRL_BREAK);
    // The status has to show death by the signal, not an ordinary exit code, and the terminal must
    // be restored before that.
    EXPECT_EQ(terminal.exit_status(), killed_by(SIGINT));
    EXPECT_TRUE(terminal.is_restored());
    EXPECT_FALSE(root.has("SITE.WND"));
}

}  // namespace
}  // namespace windconv
