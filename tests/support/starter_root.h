// A root directory as a new user has it. Tests that use it name `starter_data`, and every program that
// they ask for, after RUNS in tests/CMakeLists.txt.
#pragma once

#include <string>
#include <vector>

#include "tests/support/scratch_root.h"

namespace test_support {

/// Holds the data files, the settings, WNDFILES/GREENSBO.WND, POPFILES/MADEUP.POP, an empty OUTPUT, and in
/// DATASETS stack.SCR, town.SCR and radon.SCR ("Example stack", "Example town" and "Example radon").
class StarterRoot : public ScratchRoot {
public:
    /// `programs`, such as "TRAVEX", are linked in.
    explicit StarterRoot(const std::vector<std::string>& programs = {});
};

/// Runs `cmake --install` on the build tree that holds the tests, which then name `install_starter_data`
/// and `programs` after RUNS too. Throws when it fails.
void install_into(const std::filesystem::path& root);

}  // namespace test_support
