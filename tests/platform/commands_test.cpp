// Starting other programs: commands and the printer.
#include "platform/commands.h"

#include <gmock/gmock.h>

#include "platform/memory_console.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "tests/support/environment.h"
#include "tests/support/scratch_root.h"

namespace platform {
namespace {

using test_support::ScopedVariable;

class Commands : public testing::Test {
protected:
    test_support::ScratchRoot root;
    MemoryConsole console;
    ScopedVariable comspec{"COMSPEC", "/bin/sh"};
};

TEST_F(Commands, AreFoundInTheRootDirectoryFirstWhateverItsName) {
    for (const std::string directory : {"with blank", "with:colon"}) {
        root.write_script(directory + "/date", "echo \"ours $1\" | cat >result; exit 3");
        start_in(root.path() / directory);
        EXPECT_TRUE(run_command(console, "date WORD"));
        EXPECT_EQ(root.read(directory + "/result"), "ours WORD\n");
    }
}

TEST_F(Commands, FailOnlyWhenTheInterpreterCannotBeStarted) {
    EXPECT_TRUE(run_command(console, "no-such-command 2>/dev/null"));
    for (const char* interpreter : {"/no/such/shell", "", static_cast<const char*>(nullptr)}) {
        const ScopedVariable broken("COMSPEC", interpreter);
        EXPECT_FALSE(run_command(console, "true"));
    }
}

TEST_F(Commands, ThePrinterGetsEveryByteAndItsFailuresAreKnown) {
    // More than a pipe holds, so that an lp which does not read breaks it.
    const std::string job = std::string(200'000, 'x') + std::string("\r\n\0\f", 4);
    const ScopedVariable path("PATH", (root.path() / "bin").c_str());
    EXPECT_FALSE(printer_exists());
    EXPECT_FALSE(print_job(job));

    root.write_script("bin/lp", "/bin/cat >printed");
    EXPECT_TRUE(printer_exists());
    EXPECT_TRUE(print_job(job));
    EXPECT_TRUE(root.read("printed") == job);

    for (const std::string script : {"/bin/cat >/dev/null; exit 1", "exit 0"}) {
        root.write_script("bin/lp", script);
        EXPECT_FALSE(print_job(job)) << script;
    }
}

}  // namespace
}  // namespace platform
