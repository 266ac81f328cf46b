#pragma once

#include <string>

#include "tests/support/scratch_root.h"

namespace test_support {

/// The input of one of tests/cases in a scratch root, to be changed and run through a built batch program.
class WorkedCase {
public:
    /// RUNINFO holds -1, as kestarun leaves it for every program.
    WorkedCase(const std::string& name, const std::string& program);

    /// Overwrites a file from a line and a column on, both counted from 1.
    void put(const std::string& file, int line, int column, const std::string& text) const;

    /// Adds assignments at the end of a group of DEFAULT.DAT.
    void assign(const std::string& group, const std::string& assignments) const;

    /// Gives the exit status, or -1 after a crash. Whatever the program says goes to the file "said".
    int run() const;

    ScratchRoot root;

private:
    std::string command_;
};

}  // namespace test_support
