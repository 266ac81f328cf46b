// The whole converter, through scripted keys. The matchers count rows and columns from 1.
#include "windconv/converter.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "formats/wind_file.h"
#include "platform/file_error.h"
#include "platform/memory_console.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_picture.h"
#include "tests/windconv/star_text.h"

namespace windconv {
namespace {

using namespace platform::key;
using namespace test_support;
using platform::Position;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A test queues keys and checks with console.press, then starts the converter, which takes them in
// order. The checks run in the middle of the dialog, at the point where the script reaches them.
class Converter : public testing::Test {
protected:
    Converter() {
        // 112 lines are 7 stability classes of 16 directions, a full set that brings no warning.
        root.write("SITE.STR", star_text(112, GALE));
        root.write("OLD.WND", old_wind_file);
    }

    // The matcher is captured by value because the check runs long after the call that made it.
    // Cursor positions count from 0, unlike the matchers: site.str fills columns 53 to 60 of row
    // 11, and the cursor behind it is at {10, 60}.
    platform::MemoryConsole::Action sees(const ScreenMatcher& matcher, Position cursor) {
        return [=, this] {
            EXPECT_THAT(console.screen(), matcher);
            EXPECT_EQ(console.cursor, cursor);
        };
    }

    // A finished script also proves that every sees() in it was reached. Had the converter ended
    // early, the checks left over would have been skipped without a failure.
    void run() {
        EXPECT_EQ(HORVIK(console), EXIT_SUCCESS);
        EXPECT_TRUE(console.script_finished());
    }

    // The exact list of names rules out a half-written new file or a temporary one as well as a
    // changed old file.
    void expect_nothing_written() const {
        EXPECT_THAT(root.names(), ElementsAre("OLD.WND", "SITE.STR"));
        EXPECT_EQ(root.read("OLD.WND"), old_wind_file);
        EXPECT_THAT(console.screen(), Not(Shows("ALL DONE")));
    }

    // The converter writes no x into a wind file, so an x found after an overwrite is a remnant of
    // this text.
    const std::string old_wind_file = std::string(5000, 'x');
    ScratchRoot root;
    platform::MemoryConsole console;
};

TEST_F(Converter, AsksForTwoNamesAndWritesTheWindFile) {
    // ESC drops the half-typed name, and neither BACKSPACE in the empty field nor F1 adds
    // anything, so site.str is left. It opens SITE.STR although the case differs. The output name
    // has exactly the 12 characters allowed.
    console.press(
        "wrong", ESC, BACKSPACE, "sitx", BACKSPACE, F1, "e.str",
        sees(AllOf(ShowsAt(1, 1,
                           {"             THIS PROGRAM CONVERTS STAR FORMAT WIND DATA ",
                            "                          TO TRAVEX-ZEB FORMAT "}),
                   ShowsInColors(11, 53, "site.str    ", 0x70),
                   ShowsInColors(25, 27, " <CNTRL> BREAK ", 0x70), ShowsInColors(25, 42, "  TO ABORT", 0x07)),
             {10, 60}),
        ENTER,
        sees(ShowsAt(11, 1,
                     {" FILE WHICH CONTAINS THE WIND DATA TO BE CONVERTED  site.str",
                      " FILE TO CONTAIN THE TRAVEX FORMATTED WIND DATA",
                      " PREFERABLY WITH THE EXTENSION  .WND  "}),
             {12, 38}),
        "12345678.WND", ENTER);
    run();
    EXPECT_THAT(console.screen(), ShowsAt(1, 1,
                                          {"                                        ",  //
                                           "  *** READING STAR FORMAT WIND DATA *** ",  //
                                           "                                        ",  //
                                           "                                        ",  //
                                           " WRITING TRAVEX FORMAT WIND DATA        ",  //
                                           "                                        ",  //
                                           " *** ALL DONE ***                       "}));
    EXPECT_EQ(console.bells, 0);
    EXPECT_FLOAT_EQ(formats::read_wind_file("12345678.WND").ARISPD[0][8], 11.83F);
}

TEST_F(Converter, WarnsOfMissingClasses) {
    // 80 lines are 5 classes of 16 directions. Missing classes bring a warning, not a refusal.
    root.write("SITE.STR", star_text(80, GALE));
    // Leading blanks are not part of the file's name: the result is NEW.WND.
    console.press("SITE.STR", ENTER, "  NEW.WND", ENTER);
    run();
    EXPECT_THAT(console.screen(), ShowsAt(4, 1,
                                          {" ... WARNING ... STAR DATA CONTAIN ONLY 5 CLASSES.",
                                           "                                                  ",
                                           "  *** ALL DATA HAS BEEN READ ***                  ",
                                           "                                                  ",
                                           "                                                  ",
                                           " WRITING TRAVEX FORMAT WIND DATA                  "}));
    EXPECT_TRUE(root.has("NEW.WND"));
}

TEST_F(Converter, RefusesInputNamesUntilEscEndsIt) {
    // Leading blanks do count toward the length: 5 of them and SITE.STR make 13 characters. The x
    // only dismisses the message and is not typed into the field, whose cursor is back at its
    // start. ESC at a message ends the program, and still with success.
    console.press(" ", UNKNOWN, " ", ENTER, "     SITE.STR", ENTER,
                  sees(AllOf(ShowsInColors(13, 11, "FILE NAME CANNOT BE GREATER THAN 12 CHARACTERS", 0x8E),
                             ShowsAt(14, 14, {"PRESS ANY KEY TO CONTINUE"})),
                       {13, 40}),
                  "x", sees(Not(Shows("FILE NAME")), {10, 52}), "NONE.STR", ENTER,
                  sees(AllOf(ShowsInColors(13, 21, "ERROR INPUT FILE DOES NOT EXIST ...", 0x8E),
                             ShowsAt(14, 24, {"PRESS ANY KEY TO CONTINUE"})),
                       {13, 50}),
                  ESC);
    run();
    EXPECT_EQ(console.bells, 4);
    expect_nothing_written();
}

TEST_F(Converter, RefusesOutputNamesAndTidiesUpAfterEach) {
    const std::string blank_row(80, ' ');
    // What each refusal must leave behind: row 13 blank from the field to the edge of the screen,
    // the message rows cleared, the 12 columns of the field in their own background, and the input
    // name still in place.
    const auto asks_afresh =
        sees(AllOf(ShowsAt(13, 39, {std::string(42, ' ')}), ShowsAt(14, 1, {blank_row, blank_row, blank_row}),
                   HasBackgrounds(13, 38, {"07777777777770"}), Shows("SITE.STR")),
             {12, 38});
    console.press("SITE.STR", ENTER, ENTER, asks_afresh);
    console.press(
        std::string(100, 'w'), ENTER,
        sees(ShowsInColors(15, 11, "FILE NAME CANNOT BE GREATER THAN 12 CHARACTERS", 0x8E), {15, 42}), SPACE,
        asks_afresh);
    // The second cannot be created, which the dialog does not tell from a name that is taken.
    for (const char* name : {"old.wnd", "NO\\DIR.WND"}) {
        // The first letter of the answer stands until ENTER. If the y replaced the n, OLD.WND
        // would be overwritten and the final check would fail.
        console.press(name, ENTER,
                      sees(AllOf(ShowsInColors(15, 21, "ERROR OUTPUT FILE ALREADY EXISTS", 0x8E),
                                 ShowsAt(16, 19, {"DO YOU WANT TO OVERWRITE IT ? (Y/N):"})),
                           {15, 56}),
                      "ny", ENTER, asks_afresh);
    }
    // The other spelling still leads to the input file. It is refused outright, with no offer to
    // overwrite it.
    console.press(".\\site.str", ENTER, sees(Shows("CANNOT BE THE INPUT FILE"), {15, 42}), ESC);
    run();
    // There is one bell for each of the five refusals: no name, a name too long, two that count as
    // taken, and the input file.
    EXPECT_EQ(console.bells, 5);
    expect_nothing_written();
    EXPECT_EQ(root.read("SITE.STR"), star_text(112, GALE));
}

TEST_F(Converter, OverwritesWhenToldTo) {
    console.press("SITE.STR", ENTER, "OLD.WND", ENTER, "y", ENTER);
    run();
    const std::string written = root.read("OLD.WND");
    EXPECT_EQ(std::ranges::count(written, '\n'), 33);
    EXPECT_THAT(written, Not(HasSubstr("x")));
}

TEST_F(Converter, BadDataOrAFailedWriteCostsNoFileAndIsReportedBelowTheProgress) {
    // The row after the last empty line of the step that failed.
    const auto expect_refusal = [this](const std::string& message, int row) {
        // Keys for two runs are queued at once, and each pass of the loop uses up one run. The
        // first is told to replace an existing file, the second to create a new one, and neither
        // may leave a trace.
        console.press("SITE.STR", ENTER, "OLD.WND", ENTER, "Y", ENTER, "SITE.STR", ENTER, "NEW.WND", ENTER);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(HORVIK(console), EXIT_FAILURE);
            EXPECT_EQ(text_at(console.screen(), row - 1, 1, platform::SCREEN_COLUMNS), std::string(80, ' '));
            EXPECT_THAT(text_at(console.screen(), row, 1, platform::SCREEN_COLUMNS),
                        testing::StartsWith("HORVIK: " + message));
            // The row counts from 1 in text_at but from 0 in the cursor, so the same number means
            // the line below the message.
            EXPECT_EQ(console.cursor, (Position{row, 0}));
            expect_nothing_written();
        }
    };
    {
        // The fault lasts as long as this object. The block ends it before the next case, which
        // has to fail on its data alone.
        const platform::FileFault full_disk(platform::FileStep::write);
        // Row 5 says that writing has begun and row 6 is empty, so the message stands where ALL
        // DONE would.
        expect_refusal("write failure on unit 12", 7);
    }
    // The number of lines is right, but without GALE the data are refused. This happens while
    // reading, announced in row 2, so the message comes in row 4.
    root.write("SITE.STR", star_text(112));
    expect_refusal("bad input in SITE.STR", 4);
}

}  // namespace
}  // namespace windconv
