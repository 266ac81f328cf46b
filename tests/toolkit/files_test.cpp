/*
 * Checks how file, memory and printer trouble reaches the user and what state it leaves behind.
 * Real files in a scratch directory are combined with FileFault objects that make a chosen step
 * fail while they are in scope. The guards turn exceptions into error boxes and a false result,
 * while loading, copying and printing show their own. Because a box waits for a key, the expected
 * text and the key that closes it are queued before the operation starts.
 */
#include "toolkit/files.h"

#include <cerrno>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"
#include "toolkit/error_boxes.h"
#include "toolkit/printing.h"

namespace toolkit {
namespace {

using namespace test_support;
using platform::FileFault;
using platform::FileStep;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Files : public ScreenTest {
protected:
    // Queues a check for both texts on the same screen and the key that closes the box. It must
    // come before the call that fails, and once for each box expected.
    void expect_box(const std::string& text, const std::string& name) {
        console.press(sees(AllOf(Shows(text), Shows(name))), 'x');
    }

    ScratchRoot root;
};

TEST_F(Files, TheErrorBoxNamesFileAndDirectory) {
    root.make_directory("DATASETS");
    // The box names the current directory, so the test has to move into it first.
    platform::change_directory("DATASETS");
    console.press(sees(ShowsAt(5, 22,
                               {
                                   "╔════════════════════════════════╗",
                                   "║                                ║",
                                   "║           FILE ERROR!          ║",
                                   "║                                ║",
                                   "║     Error encountered while    ║",
                                   "║     attempting to open file    ║",
                                   "║                                ║",
                                   "║           COLORS.USR           ║",
                                   "║                                ║",
                                   "║          in directory          ║",
                                   "║                                ║",
                                   "║        KESTAPC\\DATASETS        ║",
                                   "║                                ║",
                                   "║  Press any key to continue...  ║",
                                   "║                                ║",
                                   "╚════════════════════════════════╝",
                               })),
                  sees(ShowsInColors(12, 34, "COLORS.USR", 0x4E)), 'x');
    // The box hands back the key that closed it in upper case: 'x' comes back as 'X'.
    EXPECT_EQ(file_open_error_box("COLORS.USR"), 'X');
    EXPECT_EQ(console.bells, 1);
}

TEST_F(Files, ADirectoryThatCannotBeListedIsShownInTheOneThatHoldsIt) {
    root.make_directory("DATASETS");
    platform::change_directory("DATASETS");
    console.press(sees(ShowsAt(10, 22,
                               {
                                   "║        to read from file       ║",
                                   "║                                ║",
                                   "║            DATASETS            ║",
                                   "║                                ║",
                                   "║          in directory          ║",
                                   "║                                ║",
                                   "║             KESTAPC            ║",
                               })),
                  'x');
    // The failing directory is also the current one. The box must name it as the file and show its
    // parent, instead of placing DATASETS inside itself.
    EXPECT_FALSE(guard_files([] { throw platform::FileError(FileStep::list, "DATASETS", EIO); }));
}

TEST_F(Files, LongNamesShowTheirTails) {
    const std::string directory = std::string(60, 'd') + "END";
    root.make_directory(directory);
    platform::change_directory(directory);
    // Both lines are cut to 52 characters from the front, which keeps the telling end: 49 letters
    // and END for the directory, 48 letters and the extension for the file.
    expect_box("║  " + std::string(49, 'd') + "END  ║", "║  " + std::string(48, 'f') + ".DAT  ║");
    file_use_error_box(std::string(300, 'f') + ".DAT");
}

TEST_F(Files, EachFailedStepHasItsBox) {
    // Several steps share a wording: flush and rename are reported as writing, listing as reading,
    // and remove and change_directory as use of the file.
    const std::pair<FileStep, std::string> cases[] = {
        {FileStep::open, "attempting to open file"}, {FileStep::close, "attempting to close file"},
        {FileStep::read, "to read from file"},       {FileStep::write, "to write to file"},
        {FileStep::flush, "to write to file"},       {FileStep::rename, "to write to file"},
        {FileStep::remove, "to use file"},           {FileStep::change_directory, "to use file"},
        {FileStep::list, "to read from file"},
    };
    for (const auto& failure : cases) {
        expect_box(failure.second, "A.DAT");
        EXPECT_FALSE(guard_files([&] { throw platform::FileError(failure.first, "A.DAT", 0); }));
    }
}

TEST_F(Files, RunningOutOfMemoryShowsABoxThatStaysCentred) {
    console.press(sees(ShowsAt(7, 22, {"║    MEMORY ALLOCATION ERROR!    ║"})), 'x');
    EXPECT_FALSE(guard_memory("'a' in 'b'", [] { throw std::bad_alloc(); }));
    const std::string text(40, 't');
    // The box normally takes columns 22 to 55. Forty characters need 46 columns, and it grows by
    // six on each side, to 16 to 61, so its centre does not move.
    console.press(sees(ShowsAt(9, 16, {"║  " + text + "  ║"})), 'x');
    memory_error_box(text);
}

TEST_F(Files, AFailedCloseKeepsWhatWasRead) {
    root.write("A.DAT", "1\r\n");
    for (const FileStep step : {FileStep::open, FileStep::read, FileStep::close}) {
        const FileFault fault(step);
        // The key that closes the box is already waiting before the load starts, so the load is
        // told to keep waiting keys.
        console.typed_ahead = {'x'};
        const LoadedFile loaded = load_text_file("A.DAT", WaitingKeys::keep);
        EXPECT_EQ(loaded.failure, step);
        // A failed close comes after the reading is done, so the result carries the failure and
        // the content together. The text arrives with CR LF turned into LF.
        EXPECT_EQ(loaded.content.value_or("nothing"), step == FileStep::close ? "1\n" : "nothing");
    }
    EXPECT_EQ(console.bells, 3);
}

TEST_F(Files, ATagIsTheWholeFirstWord) {
    // The blank line and the indent before the word must not matter, while "ta" must not match as
    // a mere beginning of "tag".
    root.write("A.DAT", "\r\n  tag more");
    EXPECT_TRUE(file_has_tag("A.DAT", "tag"));
    EXPECT_FALSE(file_has_tag("A.DAT", "ta"));
    EXPECT_FALSE(file_has_tag("MISSING.DAT", "tag"));
}

TEST_F(Files, AUniqueNamePassesOverFilesThatCannotBeRead) {
    root.write("A.SCR", "");
    root.write("b.SCR", "");
    const FileFault fault(FileStep::open, "b.SCR");
    // b.SCR is in the directory but cannot be opened, so file_exists denies it. A name chosen on
    // that answer would overwrite it, yet make_unique_name goes on to c. A.SCR rules out a
    // regardless of case.
    EXPECT_FALSE(file_exists("b.SCR"));
    EXPECT_EQ(make_unique_name("SCR"), "c.SCR");

    std::vector<std::string> names;
    // Each name is written at once, because the next call would offer it again. The loop ends when
    // no name is left.
    while (const auto name = make_unique_name("SCR")) {
        root.write(*name, "");
        names.push_back(*name);
    }
    // Names are a run of a's with a changing last letter, one to eight characters long: 26 times 8
    // makes 208, including the two files made above. The loop creates c to z as its first 24
    // names, so index 24 is the first with two letters.
    EXPECT_EQ(count_matching_files("*.SCR"), 208);
    EXPECT_EQ(names.at(24), "aa.SCR");
    EXPECT_EQ(names.back(), "aaaaaaaz.SCR");
}

TEST_F(Files, NoUniqueNameComesFromADirectoryThatCannotBeListed) {
    root.write("A.SCR", "");
    const FileFault fault(FileStep::list);
    // Without a listing no name can be known to be free, so the error is passed on to the caller
    // and no name is returned.
    EXPECT_THAT([] { make_unique_name("SCR"); }, testing::Throws<platform::FileError>(testing::Property(
                                                     &platform::FileError::step, FileStep::list)));
}

TEST_F(Files, AFailedCopyLeavesTheOldFile) {
    root.write("FROM", "new\r\n\x1a");
    root.write("TO", "old");
    expect_box("attempting to open file", "MISSING");
    EXPECT_FALSE(copy_file("MISSING", "TO"));
    for (const FileStep step : {FileStep::open, FileStep::write, FileStep::close}) {
        // The fault is tied to the target, so the source can still be read. It ends with each pass
        // of the loop, which lets the last copy succeed.
        const FileFault fault(step, "TO");
        expect_box("FILE ERROR!", " TO ");
        EXPECT_FALSE(copy_file("FROM", "TO"));
    }
    EXPECT_EQ(root.read("TO"), "old");
    EXPECT_TRUE(copy_file("FROM", "TO"));
    // The copy is byte for byte: the CR LF and the 0x1A at the end are neither translated nor
    // dropped.
    EXPECT_EQ(root.read("TO"), "new\r\n\x1a");
}

TEST_F(Files, OnePrintOrderIsOneJob) {
    root.write("A", "a\r\n");
    root.write("B", "b\x1a");
    EXPECT_TRUE(print_file("A", FormFeed::no));
    expect_box("attempting to open file", "MISSING");
    // The missing file is reported and left out, but the order still succeeds. The other two go
    // out as one job with a single form feed at the very end, not one after each file.
    EXPECT_TRUE(print_files({"A", "MISSING", "B"}, FormFeed::yes));
    EXPECT_THAT(console.print_jobs, ElementsAre("a\r\n", "a\r\nb\x1a\f"));
}

TEST_F(Files, AFailedPrintIsReported) {
    root.write("A.GEN", "a");
    expect_box("attempting to open file", "MISSING");
    EXPECT_FALSE(print_file("MISSING", FormFeed::yes));
    for (const bool ready : {false, true}) {
        // Each pass fails for one reason: first the printer is not ready, then it is ready but
        // does not take the job. Both lead to the same box.
        console.printer_is_ready = ready;
        console.printer_takes_jobs = !ready;
        // This check and the one queued next look at the same box; only the second is followed by
        // the key that closes it.
        console.press(sees(ShowsAt(8, 32, {"PRINTER ERROR!"})));
        expect_box("attempting to print file", "A.GEN");
        EXPECT_FALSE(print_file("A.GEN", FormFeed::yes));
    }
    EXPECT_THAT(console.print_jobs, IsEmpty());
}

}  // namespace
}  // namespace toolkit
