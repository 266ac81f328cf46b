/*
 * Fills a scratch root with the built starter files and links to the programs, and can install the
 * build tree elsewhere through cmake.
 */
#include "tests/support/starter_root.h"

#include <stdexcept>

#include "platform/process.h"

namespace test_support {

StarterRoot::StarterRoot(const std::vector<std::string>& programs) {
    copy_from(std::filesystem::path(KESTA_BINARY_DIR) / "starter");
    for (const std::string& program : programs) {
        // Made absolute, since a relative target would be looked up from the link's own directory;
        // a program that is not built throws here.
        std::filesystem::create_symlink(std::filesystem::canonical(program_path(program)), path() / program);
    }
}

void install_into(const std::filesystem::path& root) {
    const platform::Child cmake{.arguments = {"cmake", "--install", KESTA_BINARY_DIR, "--prefix", root},
                                .input = ""};
    if (platform::run_child(cmake) != platform::ChildResult::succeeded) {
        throw std::runtime_error("cannot install into " + root.string());
    }
}

}  // namespace test_support
