#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The frame of every `main`: runs `body` and gives its exit status. An exception that leaves it becomes
/// one line on standard error, beginning with the program's name, and the status 1.
int run_program(std::string_view name, const std::function<int()>& body);

}  // namespace platform
