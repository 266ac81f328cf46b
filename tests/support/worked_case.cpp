/*
 * Sets up a case's input in a scratch root, edits its files in place, and runs the program there
 * through a shell.
 */
#include "tests/support/worked_case.h"

#include <sys/wait.h>

#include <cstdlib>

namespace test_support {

WorkedCase::WorkedCase(const std::string& name, const std::string& program)
    : command_("'" + program_path(program).string() + "' >said 2>&1") {
    root.copy_from(source_path("tests/cases/" + name + "/input"));
    root.write("RUNINFO", "-1\r\n");
}

void WorkedCase::put(const std::string& file, int line, int column, const std::string& text) const {
    std::string bytes = root.read(file);
    std::size_t start = 0;
    for (int passed = 1; passed < line; ++passed) {
        start = bytes.find('\n', start) + 1;
    }
    // Takes out as many bytes as it puts in, so what follows keeps its columns.
    root.write(file, bytes.replace(start + column - 1, text.size(), text));
}

void WorkedCase::assign(const std::string& group, const std::string& assignments) const {
    std::string text = root.read("DEFAULT.DAT");
    // Searches for &END only from the group on, and so finds the end of that group.
    root.write("DEFAULT.DAT", text.insert(text.find("&END", text.find("&" + group)), assignments + " "));
}

int WorkedCase::run() const {
    const int status = std::system(command_.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test_support
