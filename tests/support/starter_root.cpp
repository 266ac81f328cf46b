#include "tests/support/starter_root.h"

namespace test_support {

StarterRoot::StarterRoot(const std::vector<std::string>& programs) {
    copy_from(std::filesystem::path(KESTA_BINARY_DIR) / "starter");
    for (const std::string& program : programs) {
        std::filesystem::create_symlink(std::filesystem::canonical(program_path(program)), path() / program);
    }
}

}  // namespace test_support
