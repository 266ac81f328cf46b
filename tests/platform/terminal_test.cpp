// The real terminal layer, in the probe program on a pseudo-terminal.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/process.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/scratch_root.h"

namespace platform {
namespace {

using test_support::killed_by;
using test_support::Launch;
using test_support::PseudoTerminal;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The byte that Ctrl and a letter send is the letter's low five bits: Z is 0x5A, which leaves
// 0x1A, or 26.
constexpr Key CTRL_Z = 26;
const std::string PROBE = KESTA_BINARY_DIR "/tests/terminal_probe";

// PROBE is in the environment so that scripts, including those inside a run= step, can start a
// further probe as "$PROBE".
Launch probe(const std::vector<std::string>& steps) {
    return {.program = PROBE, .arguments = steps, .environment = {{"COMSPEC", "/bin/sh"}, {"PROBE", PROBE}}};
}

Launch shell(const std::string& script) {
    Launch launch = probe({"-c", script});
    launch.program = "/bin/sh";
    return launch;
}

// The poll step waits for a key without taking it, so the next key step still reads the "a". The
// box is written after the last read and no step shows it, so only the program's end can bring it
// to the screen.
TEST(Terminal, ShowsCellsReadsKeysAndLeavesItsLastPictureUnasked) {
    PseudoTerminal terminal(probe({"fill=first", "key", "bell", "poll", "key", "key", "box=last"}));
    ASSERT_TRUE(terminal.shows("first"));
    EXPECT_THAT(terminal.screen().row(24), EndsWith("..╝"));
    EXPECT_EQ(terminal.screen().attribute({24, 79}), 0x1E);
    EXPECT_EQ(terminal.screen().cursor(), (Position{3, 5}));
    EXPECT_EQ(terminal.screen().cursor_shape(), CursorShape::underline);

    terminal.press(key::F10, "a", key::ESC);
    EXPECT_EQ(terminal.exit_status(), 0);
    // F10 is 17408 (0x4400), "a" is 97 and Esc is 27; the dots after them are what is left of the
    // fill.
    EXPECT_THAT(terminal.screen().row(1), StartsWith("keys 17408 97 27 ..."));
    EXPECT_THAT(terminal.screen().row(10), HasSubstr("..last.."));
    EXPECT_EQ(terminal.screen().bells(), 1);
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Terminal, IsRestoredWhenASignalEndsTheProgram) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        PseudoTerminal terminal(probe({"fill=title", "key"}));
        ASSERT_TRUE(terminal.shows("title"));
        // Without this, the check at the end would also pass for a program that had never changed
        // the terminal.
        EXPECT_FALSE(terminal.is_restored());
        terminal.send_signal(signal);
        EXPECT_EQ(terminal.exit_status(), killed_by(signal));
        EXPECT_TRUE(terminal.is_restored());
    }
}

// No step is called "broken", so take_step throws with that word as its message. The line break
// after the message scrolls the full screen up by one, which puts the text in row 23 instead of
// 24.
TEST(Terminal, AnExceptionLeavesItsMessageOnALineOfItsOwn) {
    PseudoTerminal terminal(probe({"fill=title", "key", "broken"}));
    terminal.press("x");
    EXPECT_EQ(terminal.exit_status(), 1);
    EXPECT_EQ(terminal.screen().row(23), "probe: broken");
    EXPECT_TRUE(terminal.is_restored());
}

// The first program is waiting in its run step while the child reads keys. Its own status must
// tell of SIGINT, and it must not get as far as its say step.
TEST(Terminal, CtrlCEndsTheProgramAndTheOneThatStartedIt) {
    PseudoTerminal terminal(probe({"run=\"$PROBE\" fill=child key", "say=went on"}));
    ASSERT_TRUE(terminal.shows("child"));
    terminal.press(key::CTRL_BREAK);
    EXPECT_EQ(terminal.exit_status(), killed_by(SIGINT));
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Terminal, ASignalToTheWaitingProgramLeavesNoChildOnTheTerminal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        // The child does not mind that its terminal is hung up, as it is when the first program ends.
        PseudoTerminal terminal(probe({"run=trap '' HUP; \"$PROBE\" fill=child key", "say=went on"}));
        ASSERT_TRUE(terminal.shows("child"));
        // An ignored signal stays ignored in the programs a shell starts, so the hang-up cannot
        // end this child; the waiting program has to see to it before it goes, or the child would
        // keep the terminal in its own modes.
        terminal.send_signal(signal);
        EXPECT_EQ(terminal.exit_status(), killed_by(signal));
        EXPECT_TRUE(terminal.is_restored());
        EXPECT_FALSE(terminal.screen().contains("went on"));
    }
}

/// The process whose id the probe's step pid=NAME wrote, once it has.
pid_t written_process(PseudoTerminal& terminal, const std::filesystem::path& file) {
    pid_t process = 0;
    // The file may not exist yet, or may still be empty; either way the extraction fails and the
    // wait tries again.
    EXPECT_TRUE(terminal.wait_until([&] { return static_cast<bool>(std::ifstream(file) >> process); }));
    return process;
}

bool has_ended(pid_t process) {
    // Signal 0 delivers nothing and only asks whether the process can be signalled. Other errors,
    // such as a lack of permission, would mean that it still exists.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// Without set -m the shell keeps the probe in its own process group. A signal passed on to the
// whole group would therefore hit the script too, which must live to print its line.
TEST(Terminal, ASignalToAProgramThatLeadsNoGroupEndsItsChildAndNothingElse) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        const test_support::ScratchRoot directory;
        // The scratch directory comes before the launch because the probes write their id files
        // under relative names. In the raw string the backslash and line break reach the shell,
        // which joins the two lines.
        PseudoTerminal terminal(shell(R"("$PROBE" pid=parent "run=\"$PROBE\" pid=child fill=child key" \
                                         "say=parent went on"; echo "script went on after $?"; read line)"));
        ASSERT_TRUE(terminal.shows("child"));
        const pid_t child = written_process(terminal, "child");
        ::kill(written_process(terminal, "parent"), signal);
        // The shell reports a death by signal as 128 plus its number, so SIGTERM, 15, shows as
        // 143.
        ASSERT_TRUE(terminal.shows("script went on after " + std::to_string(killed_by(signal))));
        EXPECT_TRUE(terminal.wait_until([&] { return has_ended(child); }));
        EXPECT_FALSE(terminal.screen().contains("parent went on"));
        // The script's final read has kept the shell alive during the checks; Enter lets it
        // finish.
        terminal.press(key::ENTER);
        EXPECT_EQ(terminal.exit_status(), 0);
        EXPECT_TRUE(terminal.is_restored());
    }
}

TEST(Terminal, APrintJobEndsWithTheProgramThatStartedItHoweverThatEnds) {
    const test_support::ScratchRoot directory;
    // exec keeps the process id, so the id written to the file is also that of the sleep.
    directory.write_script("lp", "echo $$ >lp; exec sleep 60");
    // The shell shares the job with both and stays, so only the printer's own bond can end it.
    PseudoTerminal terminal(shell(R"("$PROBE" pid=probe print=page key
                                     echo "probe ended with $?"; while ! test -e go; do sleep 0.1; done)"));
    // Waiting for the printer's id first makes sure that it is running when the probe dies.
    // SIGKILL cannot be caught, so the probe gets no chance to end the printer itself.
    const pid_t lp = written_process(terminal, "lp");
    ::kill(written_process(terminal, "probe"), SIGKILL);
    ASSERT_TRUE(terminal.shows("probe ended with " + std::to_string(killed_by(SIGKILL))));
    EXPECT_TRUE(terminal.wait_until([&] { return has_ended(lp); }));
    directory.write("go", "");
    EXPECT_EQ(terminal.exit_status(), 0);
}

/// A printer that takes its time: it ends only when the test has written "go".
void write_slow_printer(const test_support::ScratchRoot& directory) {
    // The id is written after cat has read all input, so once the file is there, the page has been
    // handed over and the printer is merely busy.
    directory.write_script("lp", "cat >/dev/null; echo $$ >lp; while ! test -e go; do sleep 0.01; done");
}

/// The state of a process, as the system shows it after its name: R running, S sleeping, T stopped and so on.
char state_of(pid_t process) {
    std::string status;
    std::getline(std::ifstream("/proc/" + std::to_string(process) + "/stat"), status);
    // The name stands in parentheses and may contain some itself, so the last one counts: in "42
    // (a) b) T 1" the state is the T two places after it. A process that is gone leaves the line
    // empty and gives '?'.
    const std::size_t name_end = status.rfind(')');
    return name_end != std::string::npos && name_end + 2 < status.size() ? status[name_end + 2] : '?';
}

TEST(Terminal, CtrlCEndsAPrintAtOnceWithTheProgram) {
    const test_support::ScratchRoot directory;
    write_slow_printer(directory);
    // The fill only writes to the console's screen, so show is needed to bring it to the terminal
    // before the print begins.
    PseudoTerminal terminal(probe({"fill=title", "show", "print=page", "say=printed"}));
    const pid_t lp = written_process(terminal, "lp");
    terminal.press(key::CTRL_BREAK);
    EXPECT_EQ(terminal.exit_status(), killed_by(SIGINT));
    EXPECT_TRUE(terminal.is_restored());
    // The printer is no child of this test, which therefore cannot wait for it and looks again
    // every 10 ms, for about 10 seconds at most.
    for (int tries = 0; tries < 1000 && !has_ended(lp); ++tries) {
        ::usleep(10'000);
    }
    EXPECT_TRUE(has_ended(lp));
    // This comes last on purpose: written earlier, it would let the printer end by itself and the
    // check prove nothing.
    directory.write("go", "");
}

TEST(Terminal, CtrlZStopsAPrintAtOnceWithTheProgramAndKeysTypedMeanwhileWait) {
    const test_support::ScratchRoot directory;
    write_slow_printer(directory);
    // set -m gives the probe a job of its own, which Ctrl-Z can stop and fg continue while the
    // shell goes on. The read holds the shell back until the test has looked at the stopped job.
    PseudoTerminal terminal(
        shell(R"(set -m; "$PROBE" fill=title show print=page key say=printed; echo shell; read line; fg)"));
    const pid_t lp = written_process(terminal, "lp");
    terminal.press("a", CTRL_Z);
    ASSERT_TRUE(terminal.shows("shell"));
    EXPECT_TRUE(terminal.wait_until([&] { return state_of(lp) == 'T'; }));
    EXPECT_TRUE(terminal.is_restored());

    terminal.press(key::ENTER);
    ASSERT_TRUE(terminal.shows("title"));
    directory.write("go", "");
    EXPECT_EQ(terminal.exit_status(), 0);
    // Just the 97 typed during the print arrives: the Enter, 13, went to the shell's read, and the
    // "a" was neither lost nor taken by the shell.
    EXPECT_THAT(terminal.screen().row(1), StartsWith("keys 97 ..."));
    EXPECT_TRUE(terminal.screen().contains("printed"));
}

// As a script or cron runs it: a shell without job control leaves it in its own job and ends first.
TEST(Terminal, AProgramThatAShellLeftInTheBackgroundRunsToTheEndAfterTheShell) {
    const test_support::ScratchRoot directory;
    // The argument after the script becomes its $0, here the probe. The shell leaves once the id
    // is written, while the probe still waits for "go"; none of its three steps needs a terminal.
    EXPECT_EQ(run_child({.arguments = {"sh", "-c", R"("$0" pid=started wait=go say=finished >output &
                                                      while ! test -s started; do sleep 0.01; done)",
                                       PROBE}}),
              ChildResult::succeeded);
    const pid_t probe = std::stoi(directory.read("started"));
    directory.write("go", "");
    for (int tries = 0; tries < 1000 && !has_ended(probe); ++tries) {
        ::usleep(10'000);
    }
    // The output is read after the process has ended, because text written to a file may stay in
    // the program's buffer until then.
    EXPECT_EQ(directory.read("output"), "finished");
}

// Both the child and the probe waiting for it must stop, or the shell would not get its turn; fg
// must then wake both, since "back" comes from the parent after the child's second key.
TEST(Terminal, CtrlZInAChildStopsTheProgramWithItAndFgContinuesBoth) {
    PseudoTerminal terminal(shell(R"(set -m; "$PROBE" "run=\"$PROBE\" fill=child key key" say=back; echo shell
                                     read line; fg)"));
    ASSERT_TRUE(terminal.shows("child"));
    terminal.press("a", CTRL_Z);
    ASSERT_TRUE(terminal.shows("shell"));
    terminal.press(key::ENTER);
    ASSERT_TRUE(terminal.shows("keys 97"));
    terminal.press("b");
    ASSERT_TRUE(terminal.shows("back"));
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

// exec puts the probe in the shell's place with the hang-up signal still ignored, so the lost
// terminal itself has to end it. The poll loop would turn for ever if a closed terminal just meant
// that no key is waiting.
TEST(Terminal, AClosedWindowEndsTheProgramEvenWithoutTheSignal) {
    for (const std::string step : {"key", "poll"}) {
        PseudoTerminal terminal(shell("trap '' HUP; exec \"$PROBE\" fill=title " + step));
        ASSERT_TRUE(terminal.shows("title"));
        terminal.close();
        EXPECT_EQ(terminal.exit_status(), 1);
    }
}

TEST(Terminal, IsNeededOnlyAtFirstUse) {
    PseudoTerminal terminal(shell(R"("$PROBE" run=true say=a; "$PROBE" run=true say=b </dev/null
                                     "$PROBE" key </dev/null)"));
    EXPECT_EQ(terminal.exit_status(), 1);
    // The exact text shows that run and say send no control sequences of their own. The \r comes
    // from the terminal, which puts one before each line feed.
    EXPECT_EQ(terminal.output(), "abprobe: this program needs a terminal\r\n");
}

TEST(Terminal, AsksForRoomAndRedrawsWhenItHasIt) {
    Launch launch = probe({"fill=title", "key", "key"});
    launch.size = {24, 80};
    PseudoTerminal terminal(launch);
    ASSERT_TRUE(terminal.shows("80 x 25"));
    // This sequence asks the window to become 25 rows by 80 columns. The emulated one does not
    // obey, so the test resizes it by hand.
    EXPECT_THAT(terminal.output(), HasSubstr("\033[8;25;80t"));

    terminal.resize({25, 80});
    ASSERT_TRUE(terminal.shows("title"));
    // Too few columns must bring the request back just as too few rows did, and with no remains of
    // the picture.
    terminal.resize({25, 60});
    ASSERT_TRUE(terminal.shows("80 x 25"));
    EXPECT_FALSE(terminal.screen().contains("...."));
    terminal.resize({40, 100});
    ASSERT_TRUE(terminal.shows("title"));
    EXPECT_THAT(terminal.screen().row(24), EndsWith("..╝"));
}

TEST(Terminal, IsGivenBackForCtrlZAndRedrawnAfterFg) {
    PseudoTerminal terminal(shell(R"(set -m; "$PROBE" fill=title key; echo shell; read line; fg)"));
    ASSERT_TRUE(terminal.shows("title"));
    terminal.press(CTRL_Z);
    ASSERT_TRUE(terminal.shows("shell"));
    EXPECT_TRUE(terminal.is_restored());

    terminal.press(key::ENTER);
    ASSERT_TRUE(terminal.shows("title"));
    terminal.press("a");
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_THAT(terminal.screen().row(1), StartsWith("keys 97 ..."));
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Terminal, KeysTypedAheadReachTheNextProgram) {
    PseudoTerminal terminal(probe({"run=\"$PROBE\" fill=one key", "run=\"$PROBE\" fill=two key key key"}));
    ASSERT_TRUE(terminal.shows("one"));
    // All bytes arrive together, but the first program takes just the "a". The rest must still be
    // there for the second, with the Down sequence whole: 20480 (0x5000), then 98 and 13.
    terminal.press("a\033[Bb\r");
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_THAT(terminal.screen().row(1), StartsWith("keys 20480 98 13 ..."));
}

TEST(Terminal, ClsLeavesAnEmptyScreenForStandardOutput) {
    PseudoTerminal terminal(probe({"fill=title", "key", "run=cls", "say=goodbye\n"}));
    terminal.press("x");
    EXPECT_EQ(terminal.exit_status(), 0);
    // The text has one line break per row, so "goodbye" stands in the top row and the other 24 are
    // empty.
    EXPECT_EQ(terminal.screen().text(), "goodbye" + std::string(SCREEN_ROWS, '\n'));
    EXPECT_EQ(terminal.screen().attribute({12, 40}), std::nullopt);
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Terminal, AParentCanAskForAKeyAndShowABoxOverWhatItsChildLeft) {
    PseudoTerminal terminal(probe({"overlay", "run=\"$PROBE\" fill=child", "say=Press a key", "key_in_place",
                                   "run=true", "box=ERROR", "key", "run=echo next"}));
    // The corner fills the last cell, so the prompt can only follow it on a new line, which
    // scrolls the child's picture up by one row.
    ASSERT_TRUE(terminal.shows("╝\nPress a key"));
    // Until echo is off, the terminal itself would print the typed "a" between "Press a key" and
    // "got 97".
    ASSERT_TRUE(terminal.wait_until([&] { return (terminal.modes().c_lflag & ECHO) == 0; }));
    terminal.press("a");
    ASSERT_TRUE(terminal.shows("..ERROR.."));
    EXPECT_TRUE(terminal.screen().contains("Press a keygot 97"));

    terminal.press("b");
    EXPECT_EQ(terminal.exit_status(), 0);
    // The line break after "next" has moved it up from row 24.
    EXPECT_EQ(terminal.screen().row(23), "next");
    EXPECT_TRUE(terminal.is_restored());
}

// The modes belong to the terminal, not to a process, so what stty sets outlives it. The probe
// draws nothing and reads no key here, yet must put them back.
TEST(Terminal, AChildThatCouldNotRestoreTheModesDoesNoLastingHarm) {
    PseudoTerminal terminal(probe({"run=stty raw -echo"}));
    EXPECT_EQ(terminal.exit_status(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

}  // namespace
}  // namespace platform
