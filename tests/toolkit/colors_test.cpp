/*
 * Checks the colour scheme in its three roles: as the contents of COLORS.USR, as the values the
 * function keys step through, and as what the selection screen paints. The tests share the global
 * scheme, whose defaults are screen 1, menu 5 and field 10; loading and the selection screen
 * change it in place and saving writes it out. File tests work in a scratch directory, and the
 * screen tests queue their keys and checks before select_colors_screen runs.
 */
#include "platform/file_error.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"
#include "toolkit/color_file.h"
#include "toolkit/color_screen.h"

namespace toolkit {
namespace {

using namespace key;
using namespace std::chrono_literals;
using namespace test_support;

// Builds a scheme from plain numbers so that the tables can be compared with the digits in the
// file; the order is screen, menu, field, as in the file.
ColorScheme numbered(int screen, int menu, int field) {
    return {static_cast<Color>(screen), static_cast<Color>(menu), static_cast<Color>(field)};
}

class Colors : public ScreenTest {
protected:
    ScratchRoot root;
};

// Each number is taken over as it is read, so the ones before a bad entry count and the rest keep
// their defaults: 2 x 9 gives 2, 5, 10. The range is 0 to 15. 4294967305 is 2 to the power 32 plus
// 9 and must not be cut down to a valid 9. Loading reports success even when no number follows the
// tag.
TEST_F(Colors, LoadingStopsAtTheFirstNumberThatIsNoColour) {
    const std::pair<std::string, ColorScheme> cases[] = {
        {"user_colors\r\n0\r\n3\r\n15\r\n", numbered(0, 3, 15)},
        {" user_colors 2 x 9", numbered(2, 5, 10)},
        {"user_colors 2 16 9", numbered(2, 5, 10)},
        {"user_colors -1 3 9", numbered(1, 5, 10)},
        {"user_colors 2 3 4294967305", numbered(2, 3, 10)},
        {"user_colors", numbered(1, 5, 10)},
    };
    for (const auto& [content, expected] : cases) {
        // Without the reset, numbers loaded by the previous case would show through where this one
        // stops early.
        reset_colors();
        root.write("COLORS.USR", content);
        EXPECT_TRUE(load_colors());
        EXPECT_EQ(scheme, expected) << content;
    }
}

TEST_F(Colors, AMissingOrForeignFileChangesNothing) {
    console.press(sees(Shows("attempting to open file")), 'x');
    EXPECT_FALSE(load_colors());
    root.write("COLORS.USR", "colors 2 3 9");
    // A file with another first word is reported on standard output rather than in a box, but it
    // still waits for a key.
    console.press('x');
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(load_colors());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "\nError in reading user color file.\nPress any key to continue...\n");
    EXPECT_EQ(scheme, numbered(1, 5, 10));
}

TEST_F(Colors, AFailedSaveLeavesTheOldFile) {
    // This first save, made before the fault exists, puts the defaults on disk as the old file.
    save_colors();
    scheme = numbered(2, 3, 9);
    // The fault lasts as long as this object, so it has to be a named local that covers the save
    // below.
    const platform::FileFault fault(platform::FileStep::write);
    console.press(sees(Shows("to write to file")), 'x');
    save_colors();
    EXPECT_EQ(root.read("COLORS.USR"), "user_colors\r\n1\r\n5\r\n10\r\n");
}

// Stepping passes over colours that are not offered and, for the two backgrounds, the colour the
// other one holds. Screen 2 with menu 5 goes to 6, and screen 7 with menu 1 wraps past 1 to 2. A
// colour outside the cycle, such as screen 4, starts again from the beginning. The field colour
// jumps from 11 to 13 and wraps from 15 to 8.
TEST_F(Colors, TheFunctionKeysStepThroughTheUsableColours) {
    const struct {
        ColorScheme before;
        Key pressed;
        ColorScheme after;
    } cases[] = {
        {numbered(2, 5, 10), F2, numbered(6, 5, 10)}, {numbered(7, 1, 10), F2, numbered(2, 1, 10)},
        {numbered(7, 2, 10), F2, numbered(1, 2, 10)}, {numbered(4, 1, 10), F2, numbered(2, 1, 10)},
        {numbered(1, 2, 10), F3, numbered(1, 3, 10)}, {numbered(1, 7, 10), F3, numbered(1, 2, 10)},
        {numbered(1, 5, 11), F4, numbered(1, 5, 13)}, {numbered(1, 5, 15), F4, numbered(1, 5, 8)},
        {numbered(1, 5, 3), F4, numbered(1, 5, 5)},
    };
    for (const auto& [before, pressed, after] : cases) {
        scheme = before;
        console.press(pressed, ESC);
        EXPECT_EQ(select_colors_screen(), ESC);
        EXPECT_EQ(scheme, after);
    }
}

TEST_F(Colors, TheScreenShowsEachChange) {
    console.press(F2, F3, F4, F1, F5, 'x', ESC);
    select_colors_screen();
    EXPECT_THAT(screen(), ShowsAt(7, 10,
                                  {
                                      "                                  ╔════════════════════════╗",
                                      "                                  ║                        ║",
                                      " <F2> Screen Background           ║  <F3> Menu Background  ║",
                                      "                                  ║  Menu Text             ║",
                                      " <F4> Field Foreground            ║  Menu Text             ║",
                                      "                                  ║  Menu Text             ║",
                                      "                                  ║  Menu Text             ║",
                                      "   <L> Load user colors           ║  Menu Text             ║",
                                      "   <S> Save user colors           ║  Menu Text             ║",
                                      "   <R> Reset to defaults          ║  Menu Text             ║",
                                      "                                  ║                        ║",
                                      "                                  ╚════════════════════════╝",
                                  }));
    // One step of each key takes the defaults to screen 2, menu 6 and field 11. These appear as
    // the high digit of 0x2E, the high digit of 0x6F and the low digit of 0x0B.
    EXPECT_THAT(screen(), ShowsInColors(3, 35, "SELECT COLORS", 0x2E));
    EXPECT_THAT(screen(), ShowsInColors(10, 46, " Menu Text", 0x6F));
    EXPECT_THAT(screen(), ShowsInColors(11, 10, " <F4> Field Foreground ", 0x0B));
    // The zeros are the shadow of the sample menu, to its right and below it, before the screen
    // colour 2 resumes.
    EXPECT_THAT(screen(), HasBackgrounds(18, 69, {"66002", "00002"}));
    EXPECT_THAT(screen(), ShowsAt(25, 2, {"<Esc> Return to MAIN MENU"}));
    EXPECT_EQ(console.bells, 2);
}

TEST_F(Colors, SavingResettingAndLoadingEachShowAWaitBoxFirst) {
    const auto waited_with = [&](const std::string& text, platform::Attribute attribute) {
        // The returned check runs later, inside select_colors_screen, when the parameters of
        // waited_with are gone. It therefore holds copies of the text and the attribute.
        return [=, this] { EXPECT_THAT(console.screen_at_last_delay, ShowsInColors(3, 7, text, attribute)); };
    };
    // Each wait box is drawn in the colours in force before its action. The reset box still has
    // menu colour 6 and the frame turns to 0x1E only afterwards; the load box then has the default
    // 5, and the saved screen colour 2 returns after it.
    console.press(F2, F3, 's', waited_with("Saving user colors...", 0x6F), 'R',
                  waited_with("Resetting colors to defaults...", 0x6F), sees(ShowsInColors(1, 1, "╔", 0x1E)),
                  'l', waited_with("Loading user colors...", 0x5F), sees(ShowsInColors(1, 1, "╔", 0x2E)),
                  ESC);
    select_colors_screen();
    EXPECT_EQ(scheme, numbered(2, 6, 10));
    EXPECT_EQ(console.time_waited, 3 * 1200ms);
}

}  // namespace
}  // namespace toolkit
