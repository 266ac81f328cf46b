// The mistakes and mishaps of a new user, through the installed programs. Each must end with a message
// that can be acted on, with no program left running, and with the saved work whole.
#include <csignal>

#include <gmock/gmock.h>

#include "tests/suite/installed_root.h"
#include "tests/suite/user.h"

namespace suite {
namespace {

using namespace platform::key;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* STACK = "Example stack";

class UnhappyRoad : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(root.files("DATASETS"), saved_datasets); }

    /// Types `keys` on an entry screen of the example, and saves it.
    template <typename... Keys>
    void change_example(User& user, std::string_view screen, const Keys&... keys) {
        user.modify(STACK);
        user.go_to_screen(screen);
        user.terminal.press(keys...);
        user.save();
        user.leave_datasets();
        saved_datasets["stack.SCR"] = root.read("DATASETS/stack.SCR");
    }

    /// After a failure of TRAVEX the user is back at the shell, with the message above the prompt.
    static void expect_end_with(User& user, std::string_view message) {
        EXPECT_EQ(user.terminal.exit_status(), 1);
        user.see_message(message);
        EXPECT_TRUE(user.terminal.is_restored());
    }

    void expect_example_to_run(User& user) const {
        user.execute(STACK);
        user.see_main_menu();
        EXPECT_THAT(root.read("OUTPUT/stack.SYN"), ContainsRegex("\\(mrem/year\\)[ _\r\n]+4\\.33E-02"));
    }

    /// The text is on the screen, but not saved.
    static void close_terminal_in_an_edit(User& user) {
        user.modify(STACK);
        user.terminal.press(ALT_D, "Half a thought");
        user.see("Half a thought");
        user.terminal.close();
    }

    InstalledRoot root;
    std::map<std::string, std::string> saved_datasets = root.files("DATASETS");
};

TEST_F(UnhappyRoad, NoDistances) {
    User user;
    // A population run has none of its own, so this is what a change of the run type leaves.
    user.modify("Example town");
    user.go_to_screen("Run Information");
    user.on("Population file to use:", SPACE);
    user.see("Distances (m):");
    user.save();
    user.leave_datasets();
    saved_datasets["town.SCR"] = root.read("DATASETS/town.SCR");

    user.execute("Example town");
    user.see("On the RUN INFORMATION screen,");
    user.see("Distances (m)");
    user.see("are all blank, but one is needed.");
    EXPECT_THAT(root.names("OUTPUT"), IsEmpty());

    user.terminal.press(SPACE);
    expect_example_to_run(user);
    EXPECT_EQ(root.read("ERROR.FIL"), "");
    EXPECT_EQ(user.quit(), 0);
}

TEST_F(UnhappyRoad, ABlankLidHeight) {
    User user;
    expect_example_to_run(user);
    const auto old_reports = root.files("OUTPUT");

    change_example(user, "Meteorological Data", UP, ALT_D);
    user.execute_again(STACK);
    user.see("On the METEOROLOGICAL DATA screen,");
    user.see("Height of lid");
    user.see("is 0, but must be above 0.");
    EXPECT_EQ(root.files("OUTPUT"), old_reports);

    user.terminal.press(SPACE);
    change_example(user, "Meteorological Data", UP, "1000");
    // Without its synopsis the dataset still has reports, which Execute asks before it replaces.
    std::filesystem::remove("OUTPUT/stack.SYN");
    user.execute_again(STACK);
    user.see_main_menu();
    EXPECT_THAT(root.read("OUTPUT/stack.SYN"), ContainsRegex("\\(mrem/year\\)[ _\r\n]+4\\.33E-02"));
    EXPECT_EQ(user.quit(), 0);
}

TEST_F(UnhappyRoad, AMissingFileThatARunNeedsFirst) {
    for (const std::string file : {"REFA.DAT", "ALLRAD.DAT"}) {
        SCOPED_TRACE(file);
        std::filesystem::rename(file, "aside");
        User user;
        user.execute(STACK);
        expect_end_with(user, file + ": No such file or directory");
        EXPECT_THAT(root.names("OUTPUT"), IsEmpty());
        std::filesystem::rename("aside", file);
    }
    // Execute walks the factor database for the dataset's nuclides, so the user stays in the suite.
    for (const std::string file : {"VALDRIX1.DAT", "VALDRIX2.DAT"}) {
        SCOPED_TRACE(file);
        std::filesystem::rename(file, "aside");
        User user;
        user.execute(STACK);
        user.see("In " + file + ",");
        user.see("No such file or directory");
        user.terminal.press(SPACE);
        user.see_main_menu();
        EXPECT_EQ(user.quit(), 0);
        EXPECT_THAT(root.names("OUTPUT"), IsEmpty());
        std::filesystem::rename("aside", file);
    }
}

/// Execute applies the rules of every program that reads DEFAULT.DAT, so the user stays in the suite.
TEST_F(UnhappyRoad, ADefaultFileThatARunWouldStopOn) {
    const std::string starter = root.read("DEFAULT.DAT");
    std::filesystem::rename("DEFAULT.DAT", "aside");
    User user;
    user.execute(STACK);
    user.see("In DEFAULT.DAT,");
    user.see("No such file or directory");
    user.terminal.press(SPACE);
    user.see_main_menu();

    // The example stack has five distances.
    root.write("DEFAULT.DAT",
               std::string(starter).replace(starter.find("ILOC=0, JLOC=0"), 14, "ILOC=9, JLOC=6"));
    user.execute(STACK);
    user.see("In DEFAULT.DAT, group INPUT,");
    user.see("JLOC is 6, but must be 1 to 5");
    EXPECT_THAT(root.names("OUTPUT"), IsEmpty());
    user.terminal.press(SPACE);

    std::filesystem::rename("aside", "DEFAULT.DAT");
    expect_example_to_run(user);
    EXPECT_EQ(user.quit(), 0);
}

TEST_F(UnhappyRoad, AMissingFactorDatabaseComesBackByInstalling) {
    std::filesystem::remove("VALDRIX2.DAT");
    User user;
    user.execute(STACK);
    user.see("In VALDRIX2.DAT,");
    user.terminal.press(SPACE);
    user.see_main_menu();
    EXPECT_FALSE(root.has("OUTPUT/stack.SYN"));
    test_support::install_into(root.path());
    expect_example_to_run(user);
    EXPECT_EQ(user.quit(), 0);
}

TEST_F(UnhappyRoad, AMissingWindFile) {
    std::filesystem::remove("WNDFILES/GREENSBO.WND");
    User user;
    user.execute(STACK);
    user.see("Execution aborted.");
    EXPECT_THAT(user.terminal.screen().text(), ContainsRegex("Wind file.*GREENSBO.*not found!"));
    user.terminal.press(SPACE);
    EXPECT_EQ(user.quit(), 0);
    EXPECT_THAT(root.names("OUTPUT"), IsEmpty());
}

TEST_F(UnhappyRoad, TheTerminalIsClosedInAnEdit) {
    User user;
    close_terminal_in_an_edit(user);
    EXPECT_EQ(user.terminal.exit_status(), test_support::killed_by(SIGHUP));

    User next_day;
    expect_example_to_run(next_day);
    EXPECT_EQ(next_day.quit(), 0);
}

// Then kestarun lives on, and RUNINFO asks it for one KESTA after another.
TEST_F(UnhappyRoad, TheTerminalIsClosedAndNoSignalSaysSo) {
    User user({.program = "/bin/sh", .arguments = {"-c", "trap '' HUP; exec ./kestarun 2>errors"}});
    close_terminal_in_an_edit(user);
    EXPECT_EQ(user.terminal.exit_status(), 1);
    EXPECT_THAT(root.read("errors"), testing::StartsWith("KESTA: the terminal was closed\n"));
}

}  // namespace
}  // namespace suite
