// What KESTA says on standard output, on a real terminal: no screen that follows may wipe it unread.
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "tests/suite/installed_root.h"
#include "tests/support/pseudo_terminal.h"

namespace suite {
namespace {

using namespace platform::key;
using namespace std::chrono_literals;

test_support::Launch kestarun() {
    return {.program = "./kestarun", .environment = {{"COMSPEC", "/bin/sh"}}};
}

TEST(Messages, AForeignColourFileIsReportedUntilAKeyIsPressed) {
    const InstalledRoot root;
    root.write("COLORS.USR", "colours\r\n1\r\n5\r\n10\r\n");
    test_support::PseudoTerminal terminal(kestarun());
    ASSERT_TRUE(terminal.shows("Error in reading user color file."));
    std::this_thread::sleep_for(500ms);  // time enough for a screen to come and wipe it
    ASSERT_TRUE(terminal.shows("Error in reading user color file."));
    ASSERT_TRUE(terminal.shows("Press any key to continue..."));

    terminal.press(SPACE);
    ASSERT_TRUE(terminal.shows("Modify dataset"));
    terminal.press(END, ENTER);
    EXPECT_EQ(terminal.exit_status(), 0);
}

TEST(Messages, TheFarewellFollowsTheBoxOfAnOptionFileThatCannotBeWritten) {
    const InstalledRoot root;
    root.make_directory("OPTION/in the way");
    test_support::PseudoTerminal terminal(kestarun());
    ASSERT_TRUE(terminal.shows("Modify dataset"));
    terminal.press(END, ENTER);
    ASSERT_TRUE(terminal.shows("attempting to open file"));

    terminal.press(SPACE);
    EXPECT_TRUE(terminal.shows("Exiting KESTA-PC..."));
    EXPECT_EQ(terminal.exit_status(), 0);
}

}  // namespace
}  // namespace suite
