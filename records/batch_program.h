#pragma once

#include <cstdlib>
#include <functional>
#include <string_view>

#include "platform/program.h"

namespace records {

/// The frame of a batch program's `main`. An exception that leaves `body` is the error stop:
/// one line on standard error, and the exit status 1.
inline int run_batch_program(std::string_view name, const std::function<void()>& body) {
    return platform::run_program(name, [&] {
        body();
        return EXIT_SUCCESS;
    });
}

}  // namespace records
