// The batch programs, run within the fuzzer's process and held to their promise: they succeed with all
// their results, or stop on purpose with a message and leave none. No result is NaN or infinite.
#pragma once

#include <exception>
#include <filesystem>

#include "tests/fuzz/choices.h"
#include "tests/support/scratch_root.h"

namespace fuzz {

/// Copies the input of one of tests/cases in, and gives its folder.
std::filesystem::path copy_worked_case(const test_support::ScratchRoot& root, Choices& choices);

/// The failure must be one of those that bad input is meant to cause, and say something.
void check_failure(const std::exception& failure);

// Each tells whether the program succeeded. OUTPUT must hold none of the program's reports.
bool run_default(const test_support::ScratchRoot& root);
bool run_travex(const test_support::ScratchRoot& root);
bool run_talmek(const test_support::ScratchRoot& root);

}  // namespace fuzz
