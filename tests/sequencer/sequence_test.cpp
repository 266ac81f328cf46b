// The run protocol, with shell scripts standing in for the five programs.
#include "sequencer/sequence.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/file_error.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "tests/support/environment.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"

namespace {

using namespace test_support;
namespace key = platform::key;
using platform::FileFault;
using platform::FileStep;

/// One start of a program.
struct Step {
    std::string start;  ///< its command line and, in brackets, the RUNINFO that it finds
    std::string does;   ///< shell commands; `status N` and `option N` write the two files
};
using Steps = std::vector<Step>;

const Step INTRO{"intro", ""};
// Status 1 asks for a run, and option 3 makes EXECUTE the word for the next start of KESTA. There
// are no brackets, because RUNINFO must be gone when KESTA starts.
const Step EXECUTE{"KESTA MODIFY", "status 1; option 3"};
// The sequencer has put -1 into RUNINFO, so a program that ends without writing a status does not
// seem to have succeeded.
const Step DEFAULT{"default [-1]", "status 1"};
const Step TRAVEX{"TRAVEX [-1]", "status 1"};
const Step TALMEK{"TALMEK [-1]", "status ' 1'"};
const Step QUIT_AFTER_RUN{"KESTA EXECUTE", "status -1; option 6"};

constexpr const char* UNREADABLE = "Error reading RUNINFO...program terminated.";
/// As kestarun prints it: one whole line, so that the shell's prompt comes below it.
const std::string UNREADABLE_LINE = std::string(UNREADABLE) + "\n";
const std::string UNFINISHED = "TALMEK did not finish; see ERROR.FIL.  Press any key to continue...";

/// A root directory whose programs play `steps`. It fails the test unless just those were started.
class StandIns : public ScratchRoot {
public:
    explicit StandIns(const Steps& steps) {
        std::string plan;
        for (const Step& step : steps) {
            plan += step.does + "\n";
            expected_starts_ += step.start + "\n";
        }
        write("plan", plan);
        write("starts", "");
        for (const char* program : {"intro", "KESTA", "default", "TRAVEX", "TALMEK"}) {
            // A start is recorded as name, arguments and, if RUNINFO exists, its content without
            // line ends. The step is cut from the plan before eval runs it, so one that kills its
            // own shell is used up all the same. Once the plan is empty a further start does
            // nothing, yet its record fails the test.
            write_script(program, R"(
                status() { printf '%s\r\n' "$1" >RUNINFO; }
                option() { printf '%s\r\n' "$1" >OPTION; }
                echo "${0##*/}" "$@" $(test -f RUNINFO && echo "[$(tr -d '\r\n' <RUNINFO)]") >>starts
                step=$(head -n 1 plan); sed -i 1d plan; eval "$step")");
        }
        // COMSPEC points at this link. A step can remove it, and then the next program cannot be
        // started.
        std::filesystem::create_symlink("/bin/sh", "interpreter");
    }
    // The check runs when the object goes out of scope, so a root made inside a loop covers the
    // starts of its own pass alone.
    ~StandIns() { EXPECT_EQ(read("starts"), expected_starts_); }

private:
    ScopedVariable comspec_{"COMSPEC", "./interpreter"};
    std::string expected_starts_;
};

class Sequence : public ScreenTest {
protected:
    // 420000 is the least that run_suite accepts, as the test with 419999 shows. What it prints
    // for the user is kept in messages.
    int run(std::uint32_t free_memory = 420000) {
        std::ostringstream stream;
        const int exit_status = sequencer::run_suite(free_memory, stream);
        messages = stream.str();
        return exit_status;
    }

    void closes_box_on(const std::string& file) {
        // Queues ENTER for the moment when the box about this file is on the screen. It must be
        // called before run(), which does not return while a box waits, and once for each box
        // expected.
        console.press(sees(testing::AllOf(Shows("FILE ERROR!"), Shows(file))), key::ENTER);
    }

    std::string messages;
};

TEST_F(Sequence, GoesWhereTheStatusSays) {
    struct Case {
        const char* what;
        Steps steps;
        int exit_status;
    };
    // From KESTA, 0 and unknown values start it again, 1 starts the chain and -1 quits. In the
    // chain 0 goes back to KESTA, a -1 left by default or TRAVEX stops with exit status 1, and
    // other values go on. A 1 is replaced by -1 for the next program, while 7 or x is left for it
    // to find.
    const std::vector<Case> cases = {
        {"a good run", {INTRO, EXECUTE, DEFAULT, TRAVEX, TALMEK, QUIT_AFTER_RUN}, 0},
        {"exit codes mean nothing", {{"intro", "exit 3"}, {"KESTA MODIFY", "status -1; exit 1"}}, 0},
        // As a shell gives them for a program that a signal ended; but these chose them.
        {"nor do those of a signal", {{"intro", "exit 139"}, {"KESTA MODIFY", "status -1; exit 137"}}, 0},
        {"default sends back", {INTRO, EXECUTE, {"default [-1]", "status 0"}, QUIT_AFTER_RUN}, 0},
        {"TRAVEX sends back", {INTRO, EXECUTE, DEFAULT, {"TRAVEX [-1]", "status 0"}, QUIT_AFTER_RUN}, 0},
        {"default stops", {INTRO, EXECUTE, {"default [-1]", ""}}, 1},
        {"TRAVEX stops", {INTRO, EXECUTE, DEFAULT, {"TRAVEX [-1]", ""}}, 1},
        {"another status from KESTA", {INTRO, {"KESTA MODIFY", "status 7; option 3"}, QUIT_AFTER_RUN}, 0},
        {"another status in the chain",
         {INTRO,
          EXECUTE,
          {"default [-1]", "status 7"},
          {"TRAVEX [7]", "status x"},
          {"TALMEK [x]", "status 1"},
          QUIT_AFTER_RUN},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const StandIns root(test.steps);
        EXPECT_EQ(run(), test.exit_status);
        EXPECT_EQ(messages, "");
        EXPECT_FALSE(root.has("RUNINFO"));
        EXPECT_EQ(console.bells, 0);
    }
}

TEST_F(Sequence, OptionChoosesTheCommandWord) {
    // Options 1 to 4 mean CREATE, DELETE, EXECUTE and PRINT; 6 or a missing OPTION means MODIFY.
    // Values such as 5, -1 or none keep the word of the last start; after intro there is no word
    // yet, so KESTA starts bare. A blank OPTION keeps the word too, but after a box.
    const StandIns root({{"intro", "option 5"},
                         {"KESTA", "status 0; option 1"},
                         {"KESTA CREATE", "status 0; option 2"},
                         {"KESTA DELETE", "status 0; option 3"},
                         {"KESTA EXECUTE", "status 0; option 4"},
                         {"KESTA PRINT", "status 0; option 5"},
                         {"KESTA PRINT", "status 0; option -1"},
                         {"KESTA PRINT", "status 0; option 6"},
                         {"KESTA MODIFY", "status 0; option 1"},
                         {"KESTA CREATE", "status 0; option none"},
                         {"KESTA CREATE", "status 0; option ' '"},
                         {"KESTA CREATE", "status 0; rm OPTION"},
                         {"KESTA MODIFY", "status -1; option 6"}});
    closes_box_on("OPTION");  // only for the blank one
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(root.read("OPTION"), "6\r\n");
}

TEST_F(Sequence, AKestaThatDiesDoesNotRerunTheOldCase) {
    // TALMEK has just left a 1. If it were still there when KESTA dies without a status, it would
    // read as a wish to run the case again; the start without brackets shows that it is gone.
    const StandIns root({INTRO, EXECUTE, DEFAULT, TRAVEX, TALMEK, {"KESTA EXECUTE", "exit 1"}});
    closes_box_on("RUNINFO");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(messages, UNREADABLE_LINE);
}

TEST_F(Sequence, AStatusThatCannotBeRemovedIsNotBelieved) {
    const StandIns root({{"intro", "status 1"}, {"KESTA MODIFY [1]", ""}});
    // With the removal failing, KESTA finds the 1 of intro and adds nothing. The suite must end
    // there, and without a box, since no key is queued to close one.
    const FileFault fault(FileStep::remove);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(messages, UNREADABLE_LINE);
}

TEST_F(Sequence, AWaitingKeyClosesTheBoxAndAFatalExitLeavesTheFile) {
    const StandIns root({INTRO, {"KESTA MODIFY", "status ''"}});
    // The box takes a key that was typed before it opened, unlike the wait after TALMEK, which
    // ignores one.
    console.typed_ahead = {key::ENTER};
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(messages, UNREADABLE_LINE);
    EXPECT_TRUE(console.typed_ahead.empty());
    EXPECT_TRUE(root.has("RUNINFO"));
}

TEST_F(Sequence, TheChainGoesOnAfterABoxOnRuninfo) {
    // The first box is for the -1 that could not be written before default, the second for the
    // status that default did not leave. The chain goes on from there, and the 2 of TRAVEX is left
    // as it is, so no third box comes.
    const StandIns root({INTRO,
                         EXECUTE,
                         {"default", ""},
                         {"TRAVEX", "status 2"},
                         {"TALMEK [2]", "status 1"},
                         QUIT_AFTER_RUN});
    const FileFault fault(FileStep::write);
    closes_box_on("RUNINFO");
    closes_box_on("RUNINFO");
    EXPECT_EQ(run(), 0);
}

TEST_F(Sequence, OnAFullDiskTheStatusOfTravexDoesNotPassForThatOfTalmek) {
    // The starts without brackets show the point: the 1 of the program before is taken away even
    // when -1 cannot take its place. Had it stayed, TALMEK, which writes nothing, would pass as
    // finished.
    const StandIns root(
        {INTRO, EXECUTE, {"default", "status 1"}, {"TRAVEX", "status 1"}, {"TALMEK", ""}, QUIT_AFTER_RUN});
    const FileFault fault(FileStep::write);
    for (int box = 0; box < 4; ++box) {  // three writes and the last read
        closes_box_on("RUNINFO");
    }
    console.press(key::ENTER);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(messages, UNFINISHED + "\n");
}

TEST_F(Sequence, AFailedTalmekWaitsForAFreshKey) {
    const StandIns root({INTRO, EXECUTE, DEFAULT, TRAVEX, {"TALMEK [-1]", ""}, QUIT_AFTER_RUN});
    // ENTER is there before the message and must be thrown away; the ESC pressed afterwards ends
    // the wait.
    console.typed_ahead = {key::ENTER};
    console.press(key::ESC);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(messages, UNFINISHED + "\n");
}

bool has_ended(pid_t process) {
    // Signal 0 sends nothing and asks whether the process exists. ESRCH alone means that it is
    // gone: a refusal for lack of rights would mean that it lives.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

/// Waits for as long as a test that fails may take.
bool comes_true(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 6000; ++tries) {
        if (condition()) {
            return true;
        }
        ::usleep(10'000);
    }
    return false;
}

/// The process whose id a stand-in wrote into the file, once it has.
pid_t written_process(const std::string& file) {
    pid_t process = 0;
    EXPECT_TRUE(comes_true([&] { return static_cast<bool>(std::ifstream(file) >> process); })) << file;
    return process;
}

TEST_F(Sequence, SaysWhichSignalEndedAProgramAndGoesOnAfterAKey) {
    struct Case {
        const char* what;
        Steps steps;
        std::string message;
        int exit_status;
    };
    // A status written before the kill still counts: after 0 the suite goes back to KESTA, and
    // option 1 gives CREATE. TRAVEX and TALMEK leave the -1 in place; for TRAVEX that ends the
    // suite with 1, while after TALMEK KESTA starts again.
    const std::vector<Case> cases = {
        {"KESTA, in a save",
         {INTRO,
          {"KESTA MODIFY", "status 0; option 1; kill -KILL $$"},
          {"KESTA CREATE", "status -1; option 6"}},
         "KESTA: Killed (signal 9).",
         0},
        {"KESTA, while a program that it started lives on",
         {INTRO,
          {"KESTA MODIFY", "status 0; (sleep 10; status 1) & echo $! >left.pid; kill -KILL $$"},
          {"KESTA MODIFY", "status -1"}},
         "KESTA: Killed (signal 9).",
         0},
        {"intro", {{"intro", "kill -HUP $$"}, {"KESTA MODIFY", "status -1"}}, "INTRO: Hangup (signal 1).", 0},
        {"TRAVEX",
         {INTRO, EXECUTE, DEFAULT, {"TRAVEX [-1]", "kill -TERM $$"}},
         "TRAVEX: Terminated (signal 15).",
         1},
        // Not also told that it did not finish: ERROR.FIL would not say why.
        {"TALMEK",
         {INTRO, EXECUTE, DEFAULT, TRAVEX, {"TALMEK [-1]", "kill -KILL $$"}, QUIT_AFTER_RUN},
         "TALMEK: Killed (signal 9).",
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const StandIns root(test.steps);
        console.typed_ahead = {key::ENTER};
        console.press(key::ESC);
        EXPECT_EQ(run(), test.exit_status);
        EXPECT_EQ(messages, test.message + "  Press any key to continue...\n");
        // The second case writes left.pid, for a child that would put a 1 into RUNINFO 10 seconds
        // later. The test waits until it has gone, before the root is taken down.
        if (root.has("left.pid")) {
            const pid_t left = written_process("left.pid");
            EXPECT_TRUE(comes_true([&] { return has_ended(left); }));
        }
    }
}

TEST(SignalNotice, FitsOnItsRowWithTheRequestForAKeyWhateverTheSignalAndProgram) {
    for (const std::string program : {"INTRO", "KESTA", "DEFAULT", "TRAVEX", "TALMEK"}) {
        for (int signal = 1; signal <= SIGRTMAX; ++signal) {
            const std::string line =
                sequencer::signal_notice(program, signal) + "  Press any key to continue...";
            EXPECT_LE(line.size(), platform::SCREEN_COLUMNS) << line;
            EXPECT_THAT(line, testing::StartsWith(program + ": ")) << line;
            EXPECT_THAT(line, testing::HasSubstr(" (signal " + std::to_string(signal) + ").  ")) << line;
        }
    }
}

TEST_F(Sequence, NamesTheProgramThatCouldNotBeStarted) {
    const Steps all = {INTRO, EXECUTE, DEFAULT, TRAVEX};
    Steps steps;
    for (const std::string name : {"KESTA", "DEFAULT", "TRAVEX", "TALMEK"}) {
        // Takes one step more than the pass before, fresh from all, and lets the last of them
        // remove the interpreter. In the first pass intro does so and KESTA fails to start; in the
        // fourth TRAVEX does and TALMEK fails.
        steps.assign(all.begin(), all.begin() + std::ssize(steps) + 1);
        steps.back().does = "rm interpreter; " + steps.back().does;
        const StandIns root(steps);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(messages, "Error executing " + name + "...program terminated.\n");
        // The three programs of the chain get a -1 before their start is tried; before KESTA the
        // file is removed instead.
        EXPECT_EQ(root.has("RUNINFO"), name != "KESTA");
    }
}

TEST_F(Sequence, LeavesAMissingProgramToTheInterpreterAndGoesOn) {
    const StandIns root(Steps{{"KESTA MODIFY", "status -1"}});
    // The interpreter itself starts, so this is no failed start: nothing about the missing intro
    // goes into messages, and KESTA comes next.
    std::filesystem::remove("intro");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(messages, "");
}

TEST_F(Sequence, StartsNothingWithoutMemoryOrComspec) {
    const StandIns root({});
    // One byte short of the limit. The message adds 65000 to both figures: 419999 becomes 484999
    // and 420000 becomes 485000.
    EXPECT_EQ(run(419999), 1);
    EXPECT_EQ(messages,
              "Insufficient memory available -- system terminated.\n"
              "[Available = 484999 bytes, Required = 485000 bytes]\n");

    const ScopedVariable unset("COMSPEC", nullptr);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(messages, "Error executing INTRO...program terminated.\n");
}

TEST(Kestarun, KeepsWhatAFailedProgramSaidOnTheScreen) {
    const StandIns root({INTRO,
                         EXECUTE,
                         DEFAULT,
                         TRAVEX,
                         {"TALMEK [-1]", "echo 'TALMEK: no VALDRIX1.DAT' >&2"},
                         {"KESTA EXECUTE", "echo 'KESTA: crashed' >&2"}});
    PseudoTerminal terminal({.program = program_path("kestarun")});
    ASSERT_TRUE(terminal.shows(UNFINISHED));
    EXPECT_TRUE(terminal.screen().contains("TALMEK: no VALDRIX1.DAT"));
    terminal.press(key::ENTER);
    // The box must give back what lay below it when it closes, so that the words of the crashed
    // KESTA can still be read at the end.
    ASSERT_TRUE(terminal.shows("FILE ERROR!"));
    terminal.press(key::ENTER);

    EXPECT_EQ(terminal.exit_status(), 1);
    EXPECT_TRUE(terminal.screen().contains("KESTA: crashed")) << terminal.screen().text();
    EXPECT_TRUE(terminal.screen().contains(UNREADABLE)) << terminal.screen().text();
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Kestarun, PassesASignalOnToTheProgramThatItWaitsForWhateverItsGroup) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        // The read keeps KESTA waiting for a key, so kestarun is still waiting for KESTA when the
        // signal arrives.
        const StandIns root(
            {INTRO, {"KESTA MODIFY", "echo $$ >KESTA.pid; echo KESTA answers keys; read line"}});
        // The script leads the group, and kestarun is one of it.
        PseudoTerminal terminal({.program = "/bin/bash",
                                 .arguments = {"-c", R"(sh -c 'echo $$ >kestarun.pid; exec "$0"' "$0"
                                                        echo "kestarun ended with $?"; read line)",
                                               program_path("kestarun")}});
        ASSERT_TRUE(terminal.shows("KESTA answers keys"));
        pid_t kesta = 0;
        pid_t kestarun = 0;
        // exec keeps the process id, so the id that sh wrote is that of kestarun.
        ASSERT_TRUE(terminal.wait_until([&] {
            return std::ifstream("KESTA.pid") >> kesta && std::ifstream("kestarun.pid") >> kestarun;
        }));
        ::kill(kestarun, signal);
        // The shell must see kestarun end as by the signal: for SIGTERM its $? is 128 + 15 = 143.
        ASSERT_TRUE(terminal.shows("kestarun ended with " + std::to_string(killed_by(signal))));
        EXPECT_TRUE(terminal.wait_until([&] { return has_ended(kesta); }));
        terminal.press(key::ENTER);
        EXPECT_EQ(terminal.exit_status(), 0);
        EXPECT_TRUE(terminal.is_restored());
    }
}

/// A program of the real terminal layer, which writes its process id into KESTA.pid.
const std::string PROBE = KESTA_BINARY_DIR "/tests/terminal_probe pid=KESTA.pid ";

/// A KESTA that is that program.
std::string real_kesta(const std::string& steps) {
    return "exec " + PROBE + steps;
}

TEST(Kestarun, KilledItselfLeavesNoProgramRunningAndTheTerminalRestored) {
    struct Case {
        const char* what;
        std::string shell;
        std::string first_commands;
        std::string kesta;
        std::string lp;
    };
    // A shell with job control takes the terminal back as soon as kestarun ends, before KESTA has had its
    // turn.
    const std::vector<Case> cases = {
        {"at a key", "/bin/bash", "", "fill=KESTA key", ""},
        {"with hangups ignored", "/bin/bash", "trap '' HUP", "fill=KESTA key", ""},
        {"in a print, from which a program runs on", "/bin/bash", "", "fill=KESTA show print=page",
         "sh -c 'echo $$ >printing.pid; exec sleep 60'; echo done"},
        {"and its end comes after the shell's", "/bin/dash", "set -m", "fill=KESTA show hold=go key", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const StandIns root({INTRO, {"KESTA MODIFY", real_kesta(test.kesta)}});
        if (!test.lp.empty()) {
            root.write_script("lp", test.lp);
        }
        // The script leads the group, and stays until KESTA and its print have ended: a shell that ended
        // would hang the terminal up.
        PseudoTerminal terminal({.program = test.shell,
                                 .arguments = {"-c", test.first_commands + R"sh(
                                                        sh -c 'echo $$ >kestarun.pid; exec "$0"' "$0"
                                                        echo "kestarun ended with $?"
                                                        for pid in $(cat KESTA.pid printing.pid 2>/dev/null)
                                                        do while kill -0 $pid 2>/dev/null; do sleep 0.1; done
                                                        done)sh",
                                               program_path("kestarun")}});
        ASSERT_TRUE(terminal.shows("KESTA"));
        const pid_t kesta = written_process("KESTA.pid");
        const pid_t printing = test.lp.empty() ? kesta : written_process("printing.pid");
        ::kill(written_process("kestarun.pid"), SIGKILL);
        // SIGKILL cannot be caught, so kestarun has no chance to clean up; the end of KESTA and
        // the state of the terminal must come about without it.
        ASSERT_TRUE(terminal.shows("kestarun ended with " + std::to_string(killed_by(SIGKILL))));
        root.write("go", "");
        EXPECT_TRUE(terminal.wait_until([&] { return has_ended(kesta) && has_ended(printing); }));
        EXPECT_EQ(terminal.exit_status(), 0);
        EXPECT_TRUE(terminal.is_restored());
    }
}

TEST(Kestarun, TellsOfAKillUnderWhatTheProgramLeftAndItsPrinterEndsToo) {
    const StandIns root(
        {INTRO,
         {"KESTA MODIFY", "status 0; option 4; " + real_kesta("fill=KESTA corner show print=page")},
         {"KESTA PRINT", "status -1; option 6"}});
    root.write_script("lp", "echo $$ >lp.pid; exec sleep 60");
    PseudoTerminal terminal({.program = program_path("kestarun")});
    // Waiting for lp.pid first makes sure that the print is under way when KESTA is killed.
    const pid_t lp = written_process("lp.pid");
    ::kill(written_process("KESTA.pid"), SIGKILL);
    ASSERT_TRUE(terminal.shows("KESTA: Killed (signal 9).  Press any key to continue..."));
    EXPECT_TRUE(terminal.wait_until([&] { return has_ended(lp); }));
    // Its picture stays, moved up by the line and untouched, though it left the cursor in the last cell.
    EXPECT_EQ(terminal.screen().row(22), std::string(platform::SCREEN_COLUMNS, '.'));
    EXPECT_EQ(terminal.screen().row(23), std::string(platform::SCREEN_COLUMNS - 1, '.') + "╝");
    EXPECT_THAT(terminal.screen().row(24), testing::StartsWith("KESTA: Killed"));
    EXPECT_EQ(terminal.screen().attribute({24, 0}), std::nullopt);
    EXPECT_EQ(terminal.screen().cursor_shape(), platform::CursorShape::block);
    terminal.press(key::ENTER);
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Kestarun, EndsTheRestOfTheJobWhenItsLeaderIsKilled) {
    // The stand-in leads the job and waits for the program that draws.
    const StandIns root(
        {INTRO, {"KESTA MODIFY", "status -1; echo $$ >leader.pid; " + PROBE + "fill=KESTA key"}});
    PseudoTerminal terminal({.program = program_path("kestarun")});
    ASSERT_TRUE(terminal.shows("KESTA"));
    // Without exec the shell stays as the parent: leader.pid names the shell, KESTA.pid the probe.
    // Just the shell is killed, and the probe must end as well.
    const pid_t kesta = written_process("KESTA.pid");
    ::kill(written_process("leader.pid"), SIGKILL);
    ASSERT_TRUE(terminal.shows("KESTA: Killed (signal 9).  Press any key to continue..."));
    EXPECT_TRUE(terminal.wait_until([&] { return has_ended(kesta); }));
    terminal.press(key::ENTER);
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Kestarun, SaysWhyItEndsWithoutATerminalToo) {
    const StandIns root({INTRO, {"KESTA MODIFY", ""}});
    EXPECT_EQ(platform::run_child({.arguments = {"sh", "-c", "\"$0\" >output", program_path("kestarun")}}),
              platform::ChildResult::failed);
    // Standard output is a file here. It must hold the bare line and nothing else, neither a box
    // nor control sequences.
    EXPECT_EQ(root.read("output"), UNREADABLE_LINE);
}

}  // namespace
